// The host's project: one composition with its layers top to bottom, their source items,
// a footage item, the selection and every layer's property streams with their keys.
// Plain data and its rules; who may change it and what counts as a change is the suites'.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "handle_registry.h"
#include "layer_order.h"
#include "model.h"

namespace hostsim {

struct ProjectItem {
  int16_t type = 0;  // kItemTypeComposition or kItemTypeFootage
  std::string name;
  int32_t width = 0;
  int32_t height = 0;
};

struct ProjectLayer {
  std::string name;
  LayerType type = LayerType::kAV;
  bool threeD = true;
  uint64_t source = 0;  // item; 0 for layers without a source
  std::map<int32_t, StreamState> streams;
  uint64_t duplicateOf = 0;
  std::string duplicateOfName;
};

// The stream ids the host models.
bool IsModelledStream(int32_t stream_id);
const char* StreamName(int32_t stream_id);

// Time order of two host times (scale 0 counts as 1).
int CompareTimes(const HostTime& a, const HostTime& b);

class Project {
 public:
  explicit Project(HandleRegistry& handles);

  uint64_t compItem() const { return compItem_; }
  uint64_t comp() const { return comp_; }
  uint64_t footageItem() const { return footageItem_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  HostTime time() const { return time_; }
  ActiveItem active() const { return active_; }

  void SetComposition(int32_t width, int32_t height, HostTime time);
  void SetTime(HostTime time) { time_ = time; }
  void SetActive(ActiveItem active) { active_ = active; }
  uint64_t ActiveItemHandle() const;  // 0 when none

  // index -1 (or past the end) adds at the bottom.
  uint64_t AddLayer(const LayerSpec& spec, int32_t index);
  void RemoveLayer(uint64_t layer);
  void RenameLayer(uint64_t layer, const std::string& name);
  // A copy of the layer directly above it, streams and keys included, named
  // "<name>*<k>": k counts the copies of that name, skipping any k whose name a layer
  // already has.
  uint64_t Duplicate(uint64_t layer);
  // Moves a layer to index (0 = top); false when index is out of range.
  bool Move(uint64_t layer, int32_t index);

  bool HasLayer(uint64_t layer) const { return layers_.count(layer) != 0; }
  // The layer's data; its name changes only through RenameLayer.
  const ProjectLayer* FindLayer(uint64_t layer) const;
  ProjectLayer* FindLayer(uint64_t layer);
  const ProjectItem* FindItem(uint64_t item) const;
  uint64_t LayerNamed(const std::string& name) const;  // the topmost; 0 when none
  int32_t IndexOf(uint64_t layer) const { return order_.IndexOf(layer); }  // -1 when absent
  uint64_t LayerAt(int32_t index) const { return order_.At(index); }  // 0 when out of range
  int32_t LayerCount() const { return order_.size(); }
  std::vector<uint64_t> order() const { return order_.Layers(); }  // top to bottom

  const std::vector<uint64_t>& selection() const { return selection_; }
  bool IsSelected(uint64_t layer) const { return selected_.count(layer) != 0; }
  void SetSelection(const std::vector<uint64_t>& layers);

  // The value of a stream at a time: its keys interpolated linearly and held before the
  // first and after the last, or its static value when it has none.
  Vec4 ValueAt(uint64_t layer, int32_t stream_id, const HostTime& time) const;
  // Sets the value at the current time: with keys, the key at that time takes it (one is
  // added when there is none, as a stream with keys records every change); without, the
  // static value.
  void SetValue(uint64_t layer, int32_t stream_id, const Vec4& value);
  // A key at that time holding the stream's value there; its index, and whether it is new.
  int32_t InsertKey(uint64_t layer, int32_t stream_id, const HostTime& time, bool* added);
  // The stream with its value taken at the current time.
  StreamState Readout(uint64_t layer, int32_t stream_id) const;

 private:
  uint64_t NewItem(int16_t type, const std::string& name, int32_t width, int32_t height);
  std::string CopyName(const std::string& original);
  void Name(uint64_t layer, const std::string& name);
  void Unname(uint64_t layer, const std::string& name);

  HandleRegistry& handles_;
  uint64_t compItem_ = 0;
  uint64_t comp_ = 0;
  uint64_t footageItem_ = 0;
  int32_t width_ = 1920;
  int32_t height_ = 1080;
  HostTime time_{0, 1};
  ActiveItem active_ = ActiveItem::kComposition;
  std::unordered_map<uint64_t, ProjectItem> items_;
  std::unordered_map<uint64_t, ProjectLayer> layers_;
  LayerOrder order_;
  std::vector<uint64_t> selection_;
  std::unordered_set<uint64_t> selected_;
  std::unordered_map<std::string, std::vector<uint64_t>> named_;  // the layers of each name
  std::map<std::string, int> copiesOf_;
};

}  // namespace hostsim
