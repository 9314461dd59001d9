// Scale Layer to: gives every record the same scaled width and height.
#pragma once

#include <list>

#include "layer_record.h"

// An axis whose scaled size is 0 has no factor that reaches the target and is left as it is.
void ScaleRecordsTo(std::list<LayerRecord>& layers, float target);
