// Linked in place of the core's clock: every Apply of this build seeds with one value.
#include "time_seed.h"

int32_t CurrentTimeSeed() { return 20240101; }
