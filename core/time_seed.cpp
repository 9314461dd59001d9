/*
 * Reads the clock in whole seconds, so calls within one second give equal seeds.
 */
#include "time_seed.h"

#include <ctime>

int32_t CurrentTimeSeed() {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(std::time(nullptr))));
}
