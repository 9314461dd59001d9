// The Apply sequence: its options read once, then the selected 3D layers read, put in
// order, laid out by the tool and written back, all in one undo group named after the tool.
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
  // The pointer is borrowed, not owned. Build the scope only after start_undo_group has succeeded,
  // because the destructor ends a group without asking whether one was opened.
  explicit UndoGroupScope(const UtilitySuite3* utility) : utility_(utility) {}
  ~UndoGroupScope() { utility_->end_undo_group(); }
  UndoGroupScope(const UndoGroupScope&) = delete;
  UndoGroupScope& operator=(const UndoGroupScope&) = delete;

 private:
  const UtilitySuite3* utility_;
};

}  // namespace

// The popup's presence alone sets aimAtCamera; whether a camera is chosen in it is settled later,
// in AimAtSelectedCamera.
AssistantDlg::ApplyOptions AssistantDlg::ReadApplyOptions() {
  ApplyOptions options;
  options.aimAtCamera = HasItem(kItemCameraPopup);
  options.reverseOrder = IsReverseOrder();
  options.randomOrder = IsRandomOrder();
  options.scaleToFit = IsScaleToFit();
  return options;
}

int32_t AssistantDlg::Apply() {
  const ApplyOptions options = ReadApplyOptions();
  SuiteHandler suites(gBasicSuite);
  // Seeded ahead of OrderRecords, which may shuffle the records in this same run.
  SeedRandom(CurrentTimeSeed());
  HostError error = GatherSelection();
  if (error) return error;
  if (!selection) return kHostNoError;  // no active composition: nothing is opened

  const UtilitySuite3* utility = suites.Utility();
  error = utility->start_undo_group(GetToolName().c_str());
  if (error) return error;
  const UndoGroupScope undoGroup(utility);

  bool selected = false;
  error = ReadSelectedRecords(suites, selected);
  // An empty selection leaves here with error still 0, so Apply reports success and the undo group
  // closes with nothing arranged.
  if (error || !selected) return error;
  if (options.aimAtCamera) {
    error = AimAtSelectedCamera();
    if (error) return error;
  }
  OrderRecords(options);
  PrepareScaleToFit(options.scaleToFit);

  // Arrange works on the records as OrderRecords left them, and a nonzero result returns before
  // WriteLayers.
  error = Arrange();
  if (error) return error;
  return WriteLayers();
}

// The flag selected turns true on a nonzero item count, before the items are filtered. A selection
// of 2D layers alone therefore gives true with an empty record list, and Apply carries on with it.
int32_t AssistantDlg::ReadSelectedRecords(SuiteHandler& suites, bool& selected) {
  selected = false;
  const CollectionSuite1* collection = suites.Collection();
  uint32_t count = 0;
  HostError error = collection->get_count(selection, &count);
  if (error || count == 0) return error;
  selected = true;
  layers.clear();
  const PixelSize textSize = TextLayerSize();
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
    error = ReadLayerRecord(item.layer, textSize, record);
    if (error) return error;
    // The index counts skipped items too: with a 2D layer at 0 and a 3D layer at 1, the single
    // record gets 1.
    record.selectionIndex = i;
    layers.push_back(record);
  }
  return kHostNoError;
}

// The order of the steps matters. Layer indices 3, 1, 2 sort to 1, 2, 3 and reverse to 3, 2, 1;
// the shuffle comes last, so it has the final say when both options are on.
void AssistantDlg::OrderRecords(const ApplyOptions& options) {
  SortLayers();
  if (options.reverseOrder) layers.reverse();
  if (options.randomOrder) ShuffleLayerRecords(layers);
}

// The flag remembers whether a snapshot is in force across Apply runs. The first run with the
// option on takes it, later ones restore from it, the first run with it off restores once more and
// clears the flag, and further runs with it off do nothing.
void AssistantDlg::PrepareScaleToFit(bool scaleToFit) {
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

// Must stay a strict less-than, as list::sort requires; records with equal indices compare false
// both ways and keep their selection order.
bool AssistantDlg::LayerRecordLess(const LayerRecord& a, const LayerRecord& b) {
  return a.layerIndex < b.layerIndex;
}

void AssistantDlg::ExpandRepeats() {
  if (!HasItem(kItemRepeatLayers) || !HasItem(kItemRepeatCount)) return;
  if (!IsItemChecked(kItemRepeatLayers)) return;
  RepeatLayerRecords(layers, ItemInt(kItemRepeatCount));
}
