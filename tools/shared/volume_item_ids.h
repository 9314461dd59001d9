// Ids of the dialog items that Apexfold and Hoopspread have in common beyond the core's
// own: the box (or cylinder) size, the Distance group, Distribute Randomly and Scale
// Layer to. The volume dialog's enable rules address them by these ids.
#pragma once

#include <cstdint>

enum VolumeItemId : int32_t {
  kItemBoxX = 210,
  kItemBoxY = 211,
  kItemBoxZ = 212,
  kItemDistributeRandomly = 216,
  kItemStartXLabel = 217,
  kItemStartYLabel = 218,
  kItemStartZLabel = 219,
  kItemXMin = 220,
  kItemXMax = 221,
  kItemXIncrement = 222,
  kItemXIncrementLabel = 223,
  kItemXMinLabel = 224,
  kItemXMaxLabel = 225,
  kItemYMin = 226,
  kItemYMax = 227,
  kItemYIncrement = 228,
  kItemYIncrementLabel = 229,
  kItemYMinLabel = 230,
  kItemYMaxLabel = 231,
  kItemZMin = 232,
  kItemZMax = 233,
  kItemZIncrement = 234,
  kItemZIncrementLabel = 235,
  kItemZMinLabel = 236,
  kItemZMaxLabel = 237,
  kItemDistanceFrame = 238,
  kItemXAxisLabel = 239,
  kItemYAxisLabel = 240,
  kItemZAxisLabel = 241,
  kItemScaleLayerTo = 263,
  kItemScaleLayerToSize = 264,
  kItemBoxXLabel = 272,
  kItemBoxYLabel = 273,
  kItemBoxZLabel = 274,
};
