// Hoopspread's item ids beyond those it shares with Apexfold and the core.
#pragma once

#include <cstdint>

#include "shared/volume_item_ids.h"

// The Distance frame's rows in Hoopspread's terms: the angle step (the x row of the
// shared ids), the height step (y) and the distance from the axis (z).
enum HoopspreadItemId : int32_t {
  kItemAngleMin = kItemXMin,
  kItemAngleMax = kItemXMax,
  kItemAngleIncrement = kItemXIncrement,
  kItemHeightMin = kItemYMin,
  kItemHeightMax = kItemYMax,
  kItemHeightIncrement = kItemYIncrement,
  kItemDistanceMin = kItemZMin,
  kItemDistanceMax = kItemZMax,
  kItemDistanceIncrement = kItemZIncrement,
  kItemFromCenterLabel = 242,  // second line of the distance row's title
};
