// The composition's layers top to bottom. A plug-in asks for the layer at an index and the
// index of a layer once per layer, and copies land in the middle of the order, so each of
// those takes log time: a tree balanced by random priorities (a treap) whose in-order walk
// is the layer order, each node counting the layers beneath it. The priorities come from a
// fixed seed, so the same edits give the same tree.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace hostsim {

class LayerOrder {
 public:
  int32_t size() const { return SizeOf(root_); }
  bool Contains(uint64_t layer) const { return nodeOf_.count(layer) != 0; }
  // 0 when index is out of range.
  uint64_t At(int32_t index) const;
  // -1 when absent.
  int32_t IndexOf(uint64_t layer) const;
  // index -1 (or past the end) adds at the bottom. A layer already in the order is not added again.
  void Insert(uint64_t layer, int32_t index);
  bool Erase(uint64_t layer);
  std::vector<uint64_t> Layers() const;  // top to bottom

 private:
  struct Node {
    uint64_t layer;
    uint32_t priority;
    int32_t size;
    int32_t parent;
    int32_t left;
    int32_t right;
  };
  static constexpr int32_t kNone = -1;

  int32_t SizeOf(int32_t node) const { return node == kNone ? 0 : nodes_[node].size; }
  void Update(int32_t node);  // its count, and its children's parent
  // The first `count` layers of the tree go to *first, the rest to *rest.
  void Split(int32_t tree, int32_t count, int32_t* first, int32_t* rest);
  int32_t Merge(int32_t first, int32_t rest);
  int32_t NewNode(uint64_t layer);
  uint32_t NextPriority();

  std::vector<Node> nodes_;
  std::vector<int32_t> freeNodes_;
  std::unordered_map<uint64_t, int32_t> nodeOf_;
  int32_t root_ = kNone;
  uint64_t seed_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace hostsim
