#include "layer_order.h"

#include <vector>

#include "random.h"

void ShuffleLayerRecords(std::list<LayerRecord>& records) {
  std::vector<LayerRecord> remaining(records.begin(), records.end());
  records.clear();
  while (!remaining.empty()) {
    const size_t k = static_cast<size_t>(RandomInt()) % remaining.size();
    records.push_back(remaining[k]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

void RepeatLayerRecords(std::list<LayerRecord>& records, int32_t times) {
  std::list<LayerRecord> copy = records;
  for (LayerRecord& record : copy) record.duplicate = true;
  for (int32_t i = 0; i < times; ++i) records.insert(records.end(), copy.begin(), copy.end());
}
