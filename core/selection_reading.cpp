// The read side of the assistant dialog: the active composition, its selection, layer
// sizes and the record of one layer.
#include <cmath>
#include <limits>

#include "assistant_dlg.h"
#include "host_queries.h"
#include "host_suites.h"

namespace {

// Cut toward zero into int32; a value outside its range saturates and NaN gives 0, so no
// host value makes the conversion undefined.
int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

bool MatchesKinds(LayerKindFlags flags, int32_t objectType, bool is3D) {
  if (objectType < kLayerObjectAV || objectType > kLayerObjectShape) return false;
  if (!(flags & (LayerKindFlags{1} << objectType))) return false;
  return !IsArrangedType(objectType) || is3D;
}

}  // namespace

int32_t AssistantDlg::GatherSelection() {
  SuiteHandler suites(gBasicSuite);
  DisposeCollection(suites, selection);

  ItemHandle compItem = nullptr;
  CompHandle found = nullptr;
  HostError error = FindActiveComp(suites, compItem, found);
  // Without a composition the last one found, and its sizes, are kept.
  if (error || !found) return error;
  comp = found;

  // A host without the suite that disposes a collection gets none made: the missing suite
  // is thrown here, before the host hands over something nobody could give back.
  suites.Collection();
  CollectionHandle selected = nullptr;
  error = suites.Comp()->get_new_selection(pluginId, comp, &selected);
  if (error) return error;
  selection = selected;

  suites.Item()->get_item_dimensions(compItem, &compWidth, &compHeight);

  largestLayerWidth = 0;
  largestLayerHeight = 0;
  LayerSet selectedLayers;
  if (!CollectSelectedLayers(selectedLayers)) return kHostNoError;
  for (LayerHandle layer : selectedLayers) {
    uint8_t is3D = 0;
    error = suites.Layer5()->is_layer_3d(layer, &is3D);
    if (error) return error;
    if (!is3D) continue;
    ItemHandle source = nullptr;
    error = suites.Layer5()->get_layer_source_item(layer, &source);
    if (error) return error;
    if (!source) continue;  // text and shape layers take no part
    int32_t width = 0;
    int32_t height = 0;
    error = suites.Item()->get_item_dimensions(source, &width, &height);
    if (error) return error;
    // Of equal areas the first in handle order stays.
    if (int64_t{width} * height > int64_t{largestLayerWidth} * largestLayerHeight) {
      largestLayerWidth = width;
      largestLayerHeight = height;
    }
  }
  return kHostNoError;
}

bool AssistantDlg::CollectSelectedLayers(LayerSet& layerSet) {
  if (!selection) return false;
  layerSet.clear();
  SuiteHandler suites(gBasicSuite);
  const CollectionSuite1* collection = suites.Collection();
  uint32_t count = 0;
  if (collection->get_count(selection, &count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    CollectionItem item = {};
    if (collection->get_item(selection, i, &item)) return false;
    if (item.kind == kCollectionItemLayer) layerSet.insert(item.layer);
  }
  return true;
}

bool AssistantDlg::CollectCompLayers(LayerSet& layerSet) {
  layerSet.clear();
  std::vector<LayerHandle> listed;
  const bool complete = ListCompLayers(listed);
  layerSet.insert(listed.begin(), listed.end());
  return complete;
}

AssistantDlg::PixelSize AssistantDlg::TextLayerSize() {
  if (UseCompSizeForText() || (largestLayerWidth == 0 && largestLayerHeight == 0)) {
    return {compWidth, compHeight};
  }
  return {largestLayerWidth, largestLayerHeight};
}

int32_t AssistantDlg::ReadLayerRecord(LayerHandle layer, const PixelSize& textSize, LayerRecord& record) {
  SuiteHandler suites(gBasicSuite);
  const LayerSuite5* layers5 = suites.Layer5();
  LayerRecord read;
  read.transform = Matrix3D{};  // all zero, no flags: the tools that need it set it
  read.layer = layer;
  HostError error = layers5->get_layer_current_time(layer, kTimeModeComp, &read.currentTime);
  if (error) return error;
  error = ReadLayerScale(layer, read.scale);
  if (error) return error;
  error = ReadStreamValue(suites, layer, kStreamPosition, read.currentTime, read.position);
  if (error) return error;
  error = layers5->get_layer_index(layer, &read.layerIndex);
  if (error) return error;
  error = layers5->get_layer_offset(layer, &read.layerTime);
  if (error) return error;
  error = ReadLayerTurn(suites, layer, read.currentTime, read.orientation);
  if (error) return error;
  error = GetLayerSize(layer, textSize, read.width, read.height);
  if (error) return error;
  // The division first: 29% of 100 pixels is 28.999999999999996, read as 28.
  read.scaledWidth = TruncateToInt32((read.scale.x / 100.0) * read.width);
  read.scaledHeight = TruncateToInt32((read.scale.y / 100.0) * read.height);
  record = read;
  return kHostNoError;
}

int32_t AssistantDlg::ReadLayerScale(LayerHandle layer, LayerStreamValue& value) {
  SuiteHandler suites(gBasicSuite);
  HostTime time = {};
  const HostError error = suites.Layer5()->get_layer_current_time(layer, kTimeModeComp, &time);
  if (error) return error;
  return ReadStreamValue(suites, layer, kStreamScale, time, value);
}

int32_t AssistantDlg::GetLayerSize(LayerHandle layer, const PixelSize& textSize, int32_t& width,
                                   int32_t& height) {
  SuiteHandler suites(gBasicSuite);
  ItemHandle source = nullptr;
  const HostError error = suites.Layer5()->get_layer_source_item(layer, &source);
  if (error) return error;
  if (source) return suites.Item()->get_item_dimensions(source, &width, &height);
  // Text and shape layers have no size of their own.
  width = textSize.width;
  height = textSize.height;
  return kHostNoError;
}

bool AssistantDlg::HasSelectedLayerOfKind(LayerKindFlags flags) {
  if (GatherSelection() != kHostNoError) return false;
  LayerSet selectedLayers;
  if (!CollectSelectedLayers(selectedLayers)) return false;
  SuiteHandler suites(gBasicSuite);
  bool found = false;
  for (LayerHandle layer : selectedLayers) {
    int32_t objectType = 0;
    uint8_t is3D = 0;
    if (suites.Layer5()->get_layer_object_type(layer, &objectType)) continue;
    if (suites.Layer5()->is_layer_3d(layer, &is3D)) continue;
    if (MatchesKinds(flags, objectType, is3D != 0)) found = true;
  }
  return found;
}

LayerRecord* AssistantDlg::FindLayerRecord(LayerHandle layer) {
  for (LayerRecord& record : layers) {
    if (record.layer == layer) return &record;
  }
  return nullptr;
}
