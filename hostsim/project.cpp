/*
 * Holds the simulated project: its items, its layers with their streams and keys, the layer order
 * and the selection, addressed by handles from the shared registry. What is known of a layer is
 * spread over layers_, order_, named_ and the two selection containers, so the methods that add,
 * remove or rename layers must keep these in step. Stream values are read through ValueAt, which
 * interpolates between keys; SetValue and InsertKey write them and keep the keys sorted by time,
 * one per time.
 */
#include "project.h"

#include <algorithm>
#include <utility>

namespace hostsim {

namespace {

constexpr int32_t kStreams[] = {kStreamAnchorPoint, kStreamPosition,  kStreamScale,      kStreamRotationZ,
                                kStreamRotationX,   kStreamRotationY, kStreamOrientation};

double Seconds(const HostTime& t) { return static_cast<double>(t.value) / (t.scale ? t.scale : 1); }

bool HasSource(LayerType type) { return type == LayerType::kAV; }

}  // namespace

// AddLayer creates a stream for each of these ids. ValueAt and Readout look streams up with at(),
// which throws for an id that has none.
bool IsModelledStream(int32_t stream_id) {
  return std::find(std::begin(kStreams), std::end(kStreams), stream_id) != std::end(kStreams);
}

const char* StreamName(int32_t stream_id) {
  switch (stream_id) {
    case kStreamAnchorPoint: return "Anchor Point";
    case kStreamPosition: return "Position";
    case kStreamScale: return "Scale";
    case kStreamRotationZ: return "Z Rotation";
    case kStreamRotationX: return "X Rotation";
    case kStreamRotationY: return "Y Rotation";
    case kStreamOrientation: return "Orientation";
  }
  return "unknown stream";
}

// Cross-multiplying in 64 bits compares times of different scales without rounding: 1/2 against
// 15/30 gives 30 and 30, so they are equal. A zero scale counts as 1.
int CompareTimes(const HostTime& a, const HostTime& b) {
  int64_t left = static_cast<int64_t>(a.value) * (b.scale ? b.scale : 1);
  int64_t right = static_cast<int64_t>(b.value) * (a.scale ? a.scale : 1);
  return left < right ? -1 : (left > right ? 1 : 0);
}

Project::Project(HandleRegistry& handles) : handles_(handles) {
  compItem_ = NewItem(kItemTypeComposition, "Comp 1", width_, height_);
  comp_ = handles_.Make(HandleKind::kComp);
  footageItem_ = NewItem(kItemTypeFootage, "Footage", 640, 480);
}

uint64_t Project::NewItem(int16_t type, const std::string& name, int32_t width, int32_t height) {
  uint64_t id = handles_.Make(HandleKind::kItem);
  items_[id] = {type, name, width, height};
  return id;
}

void Project::SetComposition(int32_t width, int32_t height, HostTime time) {
  width_ = width;
  height_ = height;
  time_ = time;
  items_[compItem_].width = width;
  items_[compItem_].height = height;
}

uint64_t Project::ActiveItemHandle() const {
  switch (active_) {
    case ActiveItem::kComposition: return compItem_;
    case ActiveItem::kFootage: return footageItem_;
    case ActiveItem::kNone: return 0;
  }
  return 0;
}

uint64_t Project::AddLayer(const LayerSpec& spec, int32_t index) {
  ProjectLayer layer;
  layer.name = spec.name;
  layer.type = spec.type;
  layer.threeD = spec.threeD;
  if (HasSource(spec.type)) layer.source = NewItem(kItemTypeFootage, spec.name, spec.sourceWidth, spec.sourceHeight);
  layer.streams[kStreamAnchorPoint].value = spec.anchor;
  layer.streams[kStreamPosition].value = spec.position;
  layer.streams[kStreamScale].value = spec.scale;
  layer.streams[kStreamOrientation].value = spec.orientation;
  layer.streams[kStreamRotationX].value = {spec.rotation[0], 0, 0, 0};
  layer.streams[kStreamRotationY].value = {spec.rotation[1], 0, 0, 0};
  layer.streams[kStreamRotationZ].value = {spec.rotation[2], 0, 0, 0};
  uint64_t id = handles_.Make(HandleKind::kLayer);
  // The name is indexed before the move below takes it out of layer.
  Name(id, layer.name);
  layers_[id] = std::move(layer);
  order_.Insert(id, index);
  if (spec.selected) {
    selected_.insert(id);
    selection_.push_back(id);
  }
  return id;
}

void Project::RemoveLayer(uint64_t layer) {
  auto found = layers_.find(layer);
  if (found == layers_.end()) return;
  // Unname needs the name stored in the layer, so it runs before the layer is erased.
  Unname(layer, found->second.name);
  layers_.erase(found);
  order_.Erase(layer);
  if (selected_.erase(layer)) selection_.erase(std::find(selection_.begin(), selection_.end(), layer));
  handles_.Kill(layer);
}

void Project::RenameLayer(uint64_t layer, const std::string& name) {
  ProjectLayer* l = FindLayer(layer);
  if (!l) return;
  Unname(layer, l->name);
  l->name = name;
  Name(layer, name);
}

// The copy takes over the original's source, streams and keys but is not selected. Inserting it at
// the original's index puts it directly above: an original at 2 moves to 3. An unknown layer gives
// 0.
uint64_t Project::Duplicate(uint64_t layer) {
  const ProjectLayer* original = FindLayer(layer);
  if (!original) return 0;
  ProjectLayer copy = *original;
  copy.duplicateOf = layer;
  copy.duplicateOfName = original->name;
  copy.name = CopyName(original->name);
  uint64_t id = handles_.Make(HandleKind::kLayer);
  Name(id, copy.name);
  layers_[id] = std::move(copy);
  order_.Insert(id, IndexOf(layer));
  return id;
}

// The counter for each original name is kept between calls, so the search does not restart at 1.
// Copies of "A" become "A*1", then "A*2"; if some layer is already called "A*1", the first copy is
// "A*2".
std::string Project::CopyName(const std::string& original) {
  int& copies = copiesOf_[original];
  std::string name;
  do {
    name = original + "*" + std::to_string(++copies);
  } while (named_.count(name) != 0);
  return name;
}

void Project::Name(uint64_t layer, const std::string& name) { named_[name].push_back(layer); }

void Project::Unname(uint64_t layer, const std::string& name) {
  auto found = named_.find(name);
  if (found == named_.end()) return;
  std::vector<uint64_t>& layers = found->second;
  layers.erase(std::remove(layers.begin(), layers.end(), layer), layers.end());
  // CopyName takes a key in named_ as a name in use, so an empty list must not stay behind.
  if (layers.empty()) named_.erase(found);
}

// index is the final position, checked before the layer is taken out: in A, B, C, D, moving A to 2
// gives B, C, A, D.
bool Project::Move(uint64_t layer, int32_t index) {
  if (!order_.Contains(layer) || index < 0 || index >= order_.size()) return false;
  order_.Erase(layer);
  order_.Insert(layer, index);
  return true;
}

const ProjectLayer* Project::FindLayer(uint64_t layer) const {
  auto it = layers_.find(layer);
  return it == layers_.end() ? nullptr : &it->second;
}

ProjectLayer* Project::FindLayer(uint64_t layer) {
  auto it = layers_.find(layer);
  return it == layers_.end() ? nullptr : &it->second;
}

const ProjectItem* Project::FindItem(uint64_t item) const {
  auto it = items_.find(item);
  return it == items_.end() ? nullptr : &it->second;
}

uint64_t Project::LayerNamed(const std::string& name) const {
  auto found = named_.find(name);
  if (found == named_.end()) return 0;
  uint64_t topmost = 0;
  int32_t topIndex = 0;
  for (uint64_t id : found->second) {
    const int32_t index = IndexOf(id);
    if (!topmost || index < topIndex) {
      topmost = id;
      topIndex = index;
    }
  }
  return topmost;
}

// Unknown and repeated handles are dropped and the order of first appearance is kept: existing
// layers 5, 7, 5 become 5, 7.
void Project::SetSelection(const std::vector<uint64_t>& layers) {
  selection_.clear();
  selected_.clear();
  for (uint64_t id : layers)
    if (HasLayer(id) && selected_.insert(id).second) selection_.push_back(id);
}

Vec4 Project::ValueAt(uint64_t layer, int32_t stream_id, const HostTime& time) const {
  const ProjectLayer* l = FindLayer(layer);
  if (!l) return {0, 0, 0, 0};
  const StreamState& s = l->streams.at(stream_id);
  if (s.keys.empty()) return s.value;
  if (CompareTimes(time, s.keys.front().time) <= 0) return s.keys.front().value;
  if (CompareTimes(time, s.keys.back().time) >= 0) return s.keys.back().value;
  for (size_t i = 1; i < s.keys.size(); ++i) {
    const Key& a = s.keys[i - 1];
    const Key& b = s.keys[i];
    if (CompareTimes(time, b.time) > 0) continue;
    // Keys of 0 at 1 s and 100 at 3 s, asked at 1.5 s, give f = 0.25 and the value 25. InsertKey
    // does not add a second key at a time that has one, so a and b lie at different times.
    double f = (Seconds(time) - Seconds(a.time)) / (Seconds(b.time) - Seconds(a.time));
    Vec4 v;
    for (size_t c = 0; c < v.size(); ++c) v[c] = a.value[c] + (b.value[c] - a.value[c]) * f;
    return v;
  }
  return s.keys.back().value;
}

void Project::SetValue(uint64_t layer, int32_t stream_id, const Vec4& value) {
  ProjectLayer* l = FindLayer(layer);
  if (!l) return;
  StreamState& s = l->streams[stream_id];
  if (s.keys.empty()) {
    s.value = value;
    return;
  }
  bool added = false;
  // On a keyed stream the value goes into the key at the current time, created if there is none,
  // since ValueAt ignores s.value while keys exist.
  int32_t index = InsertKey(layer, stream_id, time_, &added);
  s.keys[index].value = value;
}

int32_t Project::InsertKey(uint64_t layer, int32_t stream_id, const HostTime& time, bool* added) {
  *added = false;
  ProjectLayer* l = FindLayer(layer);
  if (!l) return -1;
  std::vector<Key>& keys = l->streams[stream_id].keys;
  size_t at = 0;
  while (at < keys.size() && CompareTimes(keys[at].time, time) < 0) ++at;
  if (at < keys.size() && CompareTimes(keys[at].time, time) == 0) return static_cast<int32_t>(at);
  // The new key takes the value the stream already has at that time, read before the insertion, so
  // adding a key does not change the value there.
  Key key{time, ValueAt(layer, stream_id, time)};
  keys.insert(keys.begin() + at, key);
  *added = true;
  return static_cast<int32_t>(at);
}

StreamState Project::Readout(uint64_t layer, int32_t stream_id) const {
  const ProjectLayer* l = FindLayer(layer);
  if (!l) return {};
  StreamState s = l->streams.at(stream_id);
  // SetValue leaves the stored value alone once the stream has keys, so the copy's value is worked
  // out afresh for the current time.
  s.value = ValueAt(layer, stream_id, time_);
  return s;
}

}  // namespace hostsim
