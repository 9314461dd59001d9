#include "layer_order.h"

#include <vector>

#include "random.h"

namespace {

// The positions 0 .. n - 1 of a list, each present until taken, as a Fenwick tree of
// counts: the k-th present position is found and taken in O(log n).
class PresentPositions {
 public:
  explicit PresentPositions(size_t count) : counts_(count + 1) {
    for (size_t i = 1; i <= count; ++i) counts_[i] = i & (~i + 1);  // every position present
    top_ = 1;
    while (top_ * 2 <= count) top_ *= 2;
  }

  // Removes and returns the k-th (from 0) of the positions still present.
  size_t TakeKth(size_t k) {
    size_t node = 0;
    for (size_t step = top_; step != 0; step >>= 1) {
      if (node + step < counts_.size() && counts_[node + step] <= k) {
        node += step;
        k -= counts_[node];
      }
    }
    for (size_t i = node + 1; i < counts_.size(); i += i & (~i + 1)) --counts_[i];
    return node;
  }

 private:
  std::vector<size_t> counts_;  // 1-based; entry i counts the positions (i - lowbit(i), i]
  size_t top_ = 0;
};

}  // namespace

void ShuffleLayerRecords(std::list<LayerRecord>& records) {
  // The same order as taking record k from an array and closing the gap, without moving
  // records: each is found by its position among those left and spliced over.
  std::vector<std::list<LayerRecord>::iterator> byPosition;
  byPosition.reserve(records.size());
  for (auto it = records.begin(); it != records.end(); ++it) byPosition.push_back(it);
  PresentPositions remaining(byPosition.size());
  std::list<LayerRecord> shuffled;
  for (size_t left = byPosition.size(); left != 0; --left) {
    const size_t k = static_cast<size_t>(RandomInt()) % left;
    shuffled.splice(shuffled.end(), records, byPosition[remaining.TakeKth(k)]);
  }
  records.swap(shuffled);
}

void RepeatLayerRecords(std::list<LayerRecord>& records, int32_t times) {
  std::list<LayerRecord> copy = records;
  for (LayerRecord& record : copy) record.duplicate = true;
  for (int32_t i = 0; i < times; ++i) records.insert(records.end(), copy.begin(), copy.end());
}
