// Scale Layers To Fit remembers each layer's Scale from before the first fitted Apply,
// so that every later fit starts from the same values and unchecking puts them back.
#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "assistant_dlg.h"

bool AssistantDlg::SnapshotScales(LayerSet* layerSet, ScaleMap* scales, ScaledSizeMap* sizes) {
  if (!layerSet || !scales || !sizes) return false;
  if (!CollectSelectedLayers(*layerSet)) return false;
  scales->clear();
  sizes->clear();
  const PixelSize textSize = TextLayerSize();
  for (LayerHandle layer : *layerSet) {
    LayerRecord record;
    if (ReadLayerRecord(layer, textSize, record) != kHostNoError) continue;  // stays in the set, unremembered
    (*scales)[layer] = record.scale;
    (*sizes)[layer] = {record.scaledWidth, record.scaledHeight};
  }
  return true;
}

void AssistantDlg::RestoreScales() {
  LayerSet currentLayers;
  ScaleMap currentScales;
  ScaledSizeMap currentSizes;
  if (!SnapshotScales(&currentLayers, &currentScales, &currentSizes)) return;

  std::vector<LayerHandle> stillSelected;
  std::set_intersection(currentLayers.begin(), currentLayers.end(), snapshotLayers.begin(),
                        snapshotLayers.end(), std::back_inserter(stillSelected), currentLayers.key_comp());
  // By handle, the first record of each layer, as a walk of the list would find it.
  std::unordered_map<LayerHandle, LayerRecord*> recordOf;
  recordOf.reserve(layers.size());
  for (LayerRecord& record : layers) recordOf.emplace(record.layer, &record);
  for (LayerHandle layer : stillSelected) {
    const auto found = recordOf.find(layer);
    LayerRecord* record = found == recordOf.end() ? nullptr : found->second;
    const auto scale = originalScales.find(layer);
    const auto size = originalScaledSizes.find(layer);
    if (!record || scale == originalScales.end() || size == originalScaledSizes.end()) continue;
    record->scale = scale->second;
    record->scaledWidth = size->second.first;
    record->scaledHeight = size->second.second;
    // Carried forward: the first remembered values stay while the layer stays selected.
    currentScales[layer] = scale->second;
    currentSizes[layer] = size->second;
  }
  originalScales.swap(currentScales);
  originalScaledSizes.swap(currentSizes);
  snapshotLayers.swap(currentLayers);
}
