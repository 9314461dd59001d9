// The seed of every Apply: the calendar time in seconds, cut to its low 32 bits.
// Kept alone in its own file so that a test build can link a fixed clock in its place.
#pragma once

#include <cstdint>

int32_t CurrentTimeSeed();
