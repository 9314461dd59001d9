// The Apply sequence: read the selected 3D layers, put them in order, let the tool lay
// them out and write them back, all in one undo group named after the tool.
#include "adm.h"
#include "assistant_dlg.h"
#include "host_suites.h"
#include "layer_order.h"
#include "random.h"
#include "time_seed.h"

namespace {

// Ends the undo group on every way out of Apply, a thrown one included.
class UndoGroupScope {
 public:
  explicit UndoGroupScope(const UtilitySuite3* utility) : utility_(utility) {}
  ~UndoGroupScope() { utility_->end_undo_group(); }
  UndoGroupScope(const UndoGroupScope&) = delete;
  UndoGroupScope& operator=(const UndoGroupScope&) = delete;

 private:
  const UtilitySuite3* utility_;
};

}  // namespace

int32_t AssistantDlg::Apply() {
  SuiteHandler suites(gBasicSuite);
  const bool hasCameraPopup = HasItem(kItemCameraPopup);
  SeedRandom(CurrentTimeSeed());
  HostError error = GatherSelection();
  if (error) return error;
  if (!selection) return kHostNoError;  // no active composition: nothing is opened

  const UtilitySuite3* utility = suites.Utility();
  error = utility->start_undo_group(GetToolName().c_str());
  if (error) return error;
  const UndoGroupScope undoGroup(utility);

  const CollectionSuite1* collection = suites.Collection();
  uint32_t count = 0;
  error = collection->get_count(selection, &count);
  if (error || count == 0) return error;
  layers.clear();
  for (uint32_t i = 0; i < count; ++i) {
    CollectionItem item = {};
    error = collection->get_item(selection, i, &item);
    if (error) return error;
    if (item.kind != kCollectionItemLayer) continue;
    int32_t objectType = 0;
    error = suites.Layer5()->get_layer_object_type(item.layer, &objectType);
    if (error) return error;
    if (!IsArrangedType(objectType)) continue;
    uint8_t is3D = 0;
    error = suites.Layer5()->is_layer_3d(item.layer, &is3D);
    if (error) return error;
    if (!is3D) continue;
    LayerRecord record;
    error = ReadLayerRecord(item.layer, record);
    if (error) return error;
    record.selectionIndex = i;
    layers.push_back(record);
  }

  if (hasCameraPopup) {
    error = AimAtSelectedCamera();
    if (error) return error;
  }
  SortLayers();
  if (IsReverseOrder()) layers.reverse();
  if (IsRandomOrder()) ShuffleLayerRecords(layers);
  PrepareScaleToFit();

  error = Arrange();
  if (error) return error;
  return WriteLayers();
}

void AssistantDlg::PrepareScaleToFit() {
  const bool scaleToFit = IsScaleToFit();
  if (scaleToFit && !scaleSnapshotTaken) {
    SnapshotScales(&snapshotLayers, &originalScales, &originalScaledSizes);
    scaleSnapshotTaken = true;
  } else if (scaleToFit) {
    RestoreScales();
  } else if (scaleSnapshotTaken) {
    scaleSnapshotTaken = false;
    RestoreScales();
  }
}

void AssistantDlg::SortLayers() { layers.sort(LayerRecordLess); }  // a stable merge sort

bool AssistantDlg::LayerRecordLess(const LayerRecord& a, const LayerRecord& b) {
  return a.layerIndex < b.layerIndex;
}

void AssistantDlg::ExpandRepeats() {
  if (!HasItem(kItemRepeatLayers) || !HasItem(kItemRepeatCount)) return;
  if (!IsItemChecked(kItemRepeatLayers)) return;
  RepeatLayerRecords(layers, ItemInt(kItemRepeatCount));
}
