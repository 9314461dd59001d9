// Reordering and repeating the records of one Apply.
#pragma once

#include <cstdint>
#include <list>

#include "layer_record.h"

// Draws one RandomInt per record: record (value mod remaining) of those left is taken
// next, the rest keeping their order. Fixed for a given seed and input order.
void ShuffleLayerRecords(std::list<LayerRecord>& records);

// Appends `times` copies of the records, in their order, each copy flagged duplicate.
void RepeatLayerRecords(std::list<LayerRecord>& records, int32_t times);
