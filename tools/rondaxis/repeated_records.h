// The records a layout walks with Repeat Layers: the records, then copies of them in the
// same order, flagged duplicate, as many rounds as asked. A copy is made (appended to the
// list) only when the walk reaches it, so a layout that places few makes few.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "layer_record.h"

class RepeatedRecords {
 public:
  // With repeats 0 (or less) the list's own records and nothing more.
  RepeatedRecords(std::list<LayerRecord>& layers, int32_t repeats);

  // How many records the list holds once every copy is made.
  size_t size() const { return total_; }
  // Record k (below size()); the copies up to it are made now when they were not yet.
  LayerRecord& operator[](size_t k);

 private:
  std::list<LayerRecord>& layers_;
  std::vector<LayerRecord> originals_;  // as they were before the walk placed any
  std::vector<LayerRecord*> made_;      // list order
  size_t total_;
};
