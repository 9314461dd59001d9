// Moving the deliverable's generator forward without drawing one value at a time.
#pragma once

#include <cstdint>

// Leaves the generator where count draws would leave it, in constant time.
void SkipRandomDraws(uint32_t count);
