// The dialog items every tool shares, by id, as the host sees them from outside; a tool
// may lack any of them.
#pragma once

#include <cstdint>

namespace hostsim {

namespace items {

static constexpr int32_t kApply = 3;
static constexpr int32_t kTowardsCamera = 503;  // radio button
static constexpr int32_t kRandomOrder = 521;
static constexpr int32_t kKeyPosition = 524;
static constexpr int32_t kKeyOrientation = 525;
static constexpr int32_t kKeyScale = 526;
static constexpr int32_t kScaleToFit = 527;
static constexpr int32_t kRepeatLayers = 528;
static constexpr int32_t kRepeatCount = 529;  // edit, 1 to 10000

}  // namespace items

}  // namespace hostsim
