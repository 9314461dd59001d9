// Writing the arranged records back: duplicates for repeated entries, then rotations,
// Orientation, Position and Scale, each keyed when the dialog asks for it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "adm.h"
#include "assistant_dlg.h"
#include "host_queries.h"
#include "host_suites.h"
#include "stream_value.h"

namespace {

bool IsFinite(const LayerStreamValue& value) {
  return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) &&
         std::isfinite(value.w);
}

// One property: opened, keyed when asked, set, disposed. A value that is not finite is
// never handed to the host; the property then keeps what it had.
void WriteProperty(int32_t pluginId, LayerHandle layer, int32_t streamId, LayerStreamValue& value,
                   bool insertKey, const HostTime& keyTime) {
  if (!IsFinite(value)) return;
  StreamValue property(pluginId, layer, streamId);
  if (!property.stream) return;
  if (insertKey) property.InsertKey(keyTime);
  property.Set(value);
}

// Gives back a collection this code made, on every way out.
class OwnedCollection {
 public:
  OwnedCollection(const CollectionSuite1* suite, CollectionHandle handle) : suite_(suite), handle_(handle) {}
  ~OwnedCollection() { suite_->dispose_collection(handle_); }
  OwnedCollection(const OwnedCollection&) = delete;
  OwnedCollection& operator=(const OwnedCollection&) = delete;
  CollectionHandle handle() const { return handle_; }

 private:
  const CollectionSuite1* suite_;
  CollectionHandle handle_;
};

// In ascending handle order, each handle once: a LayerSet's order.
void SortUnique(std::vector<LayerHandle>& layers) {
  std::sort(layers.begin(), layers.end(), std::less<LayerHandle>());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
}

}  // namespace

int32_t AssistantDlg::WriteLayers() {
  const bool writeTurn = ShouldSetOrientation();
  // Read once: the dialog cannot change while Apply runs.
  const bool keyOrientation = IsKeyOrientation();
  const bool keyPosition = IsKeyPosition();
  const bool keyScale = IsKeyScale();
  Vector3D offset;
  GetCenterOffset(offset);
  for (LayerRecord& record : layers) {
    if (record.duplicate) {
      record.layer = DuplicateLayer(record.layer);
      if (!record.layer) continue;
    }
    if (writeTurn) {
      // The written Orientation alone turns the layer: the rotations go to 0, never keyed.
      for (int32_t rotation : {kStreamRotationX, kStreamRotationY, kStreamRotationZ}) {
        LayerStreamValue zero = {};
        WriteProperty(pluginId, record.layer, rotation, zero, false, record.currentTime);
      }
      WriteProperty(pluginId, record.layer, kStreamOrientation, record.orientation, keyOrientation,
                    record.currentTime);
    }
    LayerStreamValue position = record.position;
    position.x += offset.x;
    position.y += offset.y;
    position.z += offset.z;
    WriteProperty(pluginId, record.layer, kStreamPosition, position, keyPosition, record.currentTime);
    WriteProperty(pluginId, record.layer, kStreamScale, record.scale, keyScale, record.currentTime);
  }
  return kHostNoError;
}

void AssistantDlg::GetCenterOffset(Vector3D& offset) {
  offset = {};
  if (StartValuesInCenter()) {
    offset = {ItemFloat(kItemStartX), ItemFloat(kItemStartY), ItemFloat(kItemStartZ)};
  }
  if (HasItem(kItemUseCompCenter) && IsItemChecked(kItemUseCompCenter)) {
    offset.x += compWidth * 0.5;
    offset.y += compHeight * 0.5;
  }
}

LayerHandle AssistantDlg::DuplicateLayer(LayerHandle layer) {
  SuiteHandler suites(gBasicSuite);
  const LayerSuite10* layers10 = nullptr;
  try {
    layers10 = suites.Layer10();
  } catch (...) {
    return DuplicateLayerByCommand(layer);
  }
  LayerHandle copy = nullptr;
  if (layers10->duplicate_layer(layer, &copy)) return nullptr;
  return copy;
}

LayerHandle AssistantDlg::DuplicateLayerByCommand(LayerHandle layer) {
  SuiteHandler suites(gBasicSuite);
  const CollectionSuite1* collections = suites.Collection();
  CollectionHandle made = nullptr;
  if (collections->new_collection(pluginId, &made) || !made) return nullptr;

  // Sorted and without repeats, as sets would hold them, but without a node per handle:
  // every copy lists the whole composition twice.
  std::vector<LayerHandle> before;
  std::vector<LayerHandle> after;
  {
    const OwnedCollection onlyThisLayer(collections, made);
    CollectionItem item = {};
    item.kind = kCollectionItemLayer;
    item.layer = layer;
    // The host duplicates what is selected: select just this layer and compare the
    // composition's layers before and after.
    const bool duplicated = collections->append_item(onlyThisLayer.handle(), &item) == kHostNoError &&
                            suites.Comp()->set_selection(comp, onlyThisLayer.handle()) == kHostNoError &&
                            ListCompLayers(before) &&
                            suites.Command()->do_command(kCommandDuplicateSelection) == kHostNoError &&
                            ListCompLayers(after);
    if (!duplicated) return nullptr;
  }
  SortUnique(before);
  SortUnique(after);
  std::vector<LayerHandle> added;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added),
                      std::less<LayerHandle>());
  if (added.empty()) return nullptr;
  const LayerHandle copy = added.front();
  if (IsRepeatSequentially()) {
    suites.Layer5()->reorder_layer(copy, static_cast<int32_t>(after.size()) - 1);
  }
  return copy;
}
