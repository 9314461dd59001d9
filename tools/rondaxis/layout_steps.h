// The steps the layout walks advance by: angle steps along a row and height steps from
// row to row. A min/max pair that differs draws one random base per step.
#pragma once

#include <cstddef>
#include <cstdint>

#include "layout_settings.h"

// The j-th height step (j steps taken before it).
double NextHeightStep(const LayoutSettings& settings, int32_t j);
// The i-th angle step of a row, radians; with Distribute Evenly a full turn shared by the
// recordCount records.
double NextAngleStep(const LayoutSettings& settings, int32_t i, size_t recordCount);

// Every height step is the same value.
bool HeightStepsRepeat(const LayoutSettings& settings);
// Every row gets the same sequence of angle steps (no random draws).
bool RowStepsRepeat(const LayoutSettings& settings);
// Every angle step is the same value.
bool AngleStepsRepeat(const LayoutSettings& settings);
