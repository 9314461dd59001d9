/*
 * Keeps the layers in a treap stored in a vector, with vector indices as links, so a layer's
 * position follows from subtree sizes instead of being stored. Insert and Erase cut the tree with
 * Split and join the pieces with Merge; both repair sizes and parent links through Update on the
 * way back up. nodeOf_ leads from a layer to its node, from where IndexOf climbs to the root.
 */
#include "layer_order.h"

namespace hostsim {

uint64_t LayerOrder::At(int32_t index) const {
  if (index < 0 || index >= size()) return 0;
  int32_t node = root_;
  // With 3 layers in the left subtree, index 3 is this node, and index 5 continues to the right as
  // index 1, because 4 layers have been passed.
  for (;;) {
    const Node& n = nodes_[node];
    const int32_t above = SizeOf(n.left);
    if (index == above) return n.layer;
    if (index < above) {
      node = n.left;
    } else {
      index -= above + 1;
      node = n.right;
    }
  }
}

int32_t LayerOrder::IndexOf(uint64_t layer) const {
  auto found = nodeOf_.find(layer);
  if (found == nodeOf_.end()) return -1;
  int32_t node = found->second;
  int32_t index = SizeOf(nodes_[node].left);
  // Climbing from a right child passes the parent and its whole left subtree, which lie above the
  // layer; climbing from a left child adds nothing.
  for (int32_t parent = nodes_[node].parent; parent != kNone; node = parent, parent = nodes_[node].parent)
    if (nodes_[parent].right == node) index += SizeOf(nodes_[parent].left) + 1;
  return index;
}

void LayerOrder::Insert(uint64_t layer, int32_t index) {
  if (Contains(layer)) return;
  if (index < 0 || index > size()) index = size();
  const int32_t node = NewNode(layer);
  int32_t first = kNone;
  int32_t rest = kNone;
  Split(root_, index, &first, &rest);
  root_ = Merge(Merge(first, node), rest);
  // Split and Merge can leave an old parent in the node that ends up as root, and IndexOf stops
  // climbing only at kNone.
  nodes_[root_].parent = kNone;
}

bool LayerOrder::Erase(uint64_t layer) {
  const int32_t index = IndexOf(layer);
  if (index < 0) return false;
  int32_t first = kNone;
  int32_t rest = kNone;
  int32_t erased = kNone;
  Split(root_, index, &first, &rest);
  // The tree is passed by value, so rest can be both the input and an output.
  Split(rest, 1, &erased, &rest);
  root_ = Merge(first, rest);
  if (root_ != kNone) nodes_[root_].parent = kNone;
  nodeOf_.erase(layer);
  freeNodes_.push_back(erased);
  return true;
}

std::vector<uint64_t> LayerOrder::Layers() const {
  std::vector<uint64_t> layers;
  layers.reserve(size());
  std::vector<int32_t> pending;  // the nodes whose left side is done, innermost last
  for (int32_t node = root_; node != kNone || !pending.empty();) {
    if (node != kNone) {
      pending.push_back(node);
      node = nodes_[node].left;
      continue;
    }
    node = pending.back();
    pending.pop_back();
    layers.push_back(nodes_[node].layer);
    node = nodes_[node].right;
  }
  return layers;
}

void LayerOrder::Update(int32_t node) {
  Node& n = nodes_[node];
  n.size = 1 + SizeOf(n.left) + SizeOf(n.right);
  if (n.left != kNone) nodes_[n.left].parent = node;
  if (n.right != kNone) nodes_[n.right].parent = node;
}

void LayerOrder::Split(int32_t tree, int32_t count, int32_t* first, int32_t* rest) {
  if (tree == kNone) {
    *first = *rest = kNone;
    return;
  }
  Node& n = nodes_[tree];
  const int32_t above = SizeOf(n.left);
  if (count <= above) {
    // The node's own left link receives the part that stays beneath it. The reference n holds
    // through the recursion because Split never grows nodes_.
    Split(n.left, count, first, &n.left);
    *rest = tree;
  } else {
    Split(n.right, count - above - 1, &n.right, rest);
    *first = tree;
  }
  Update(tree);
}

int32_t LayerOrder::Merge(int32_t first, int32_t rest) {
  if (first == kNone) return rest;
  if (rest == kNone) return first;
  // The higher priority goes on top. Layer order is kept because everything in first stays to the
  // left of everything in rest.
  if (nodes_[first].priority > nodes_[rest].priority) {
    const int32_t right = Merge(nodes_[first].right, rest);
    nodes_[first].right = right;
    Update(first);
    return first;
  }
  const int32_t left = Merge(first, nodes_[rest].left);
  nodes_[rest].left = left;
  Update(rest);
  return rest;
}

int32_t LayerOrder::NewNode(uint64_t layer) {
  const Node fresh{layer, NextPriority(), 1, kNone, kNone, kNone};
  int32_t node;
  if (freeNodes_.empty()) {
    node = static_cast<int32_t>(nodes_.size());
    nodes_.push_back(fresh);
  } else {
    node = freeNodes_.back();
    freeNodes_.pop_back();
    nodes_[node] = fresh;
  }
  nodeOf_[layer] = node;
  return node;
}

uint32_t LayerOrder::NextPriority() {
  // splitmix64
  uint64_t z = (seed_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace hostsim
