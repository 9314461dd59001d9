#include "repeated_records.h"

RepeatedRecords::RepeatedRecords(std::list<LayerRecord>& layers, int32_t repeats)
    : layers_(layers), total_(layers.size()) {
  made_.reserve(layers.size());
  for (LayerRecord& record : layers) made_.push_back(&record);
  if (repeats <= 0 || layers.empty()) return;
  // The walk rewrites the records it places; a copy must repeat them as they were.
  originals_.assign(layers.begin(), layers.end());
  total_ = layers.size() * (static_cast<size_t>(repeats) + 1);
}

LayerRecord& RepeatedRecords::operator[](size_t k) {
  while (made_.size() <= k) {
    layers_.push_back(originals_[made_.size() % originals_.size()]);
    layers_.back().duplicate = true;
    made_.push_back(&layers_.back());
  }
  return *made_[k];
}
