#include "arrange_layers.h"

#include "cylinder_layout.h"
#include "random.h"
#include "ring_layout.h"

LayoutKind ChooseLayout(const LayoutSettings& settings) {
  if (!settings.distributeEvenly && settings.radiusSetByFirst) return LayoutKind::kByFirstLayer;
  if (settings.equatorOnly && settings.createRing) return LayoutKind::kRing;
  if (settings.equatorOnly) return LayoutKind::kEquator;
  if (settings.distributeEvenly) return LayoutKind::kEvenly;
  return LayoutKind::kSurface;
}

void ExpandRepeatsUpTo(std::list<LayerRecord>& layers, int32_t repeats, size_t limit) {
  const size_t originals = layers.size();
  if (limit <= originals) {
    layers.resize(limit);
    return;
  }
  auto source = layers.begin();
  for (int32_t round = 0; round < repeats; ++round) {
    for (size_t k = 0; k < originals; ++k, ++source) {
      if (layers.size() == limit) return;
      LayerRecord copy = *source;
      copy.duplicate = true;
      layers.push_back(copy);
    }
    source = layers.begin();
  }
}

namespace {

// Repeat Layers ahead of the layout: for the surface cut to the places that fit, for the
// ring made in full; the other layouts make each copy themselves once they reach it, so
// those they would leave unplaced are never made. Returns the rounds left to the layout.
int32_t PrepareRepeats(LayoutKind kind, const LayoutSettings& settings, std::list<LayerRecord>& layers,
                       OccupiedRegions& occupiedRegions, const std::function<void()>& expandRepeats) {
  if (!settings.repeatLayers || kind == LayoutKind::kRing) {
    expandRepeats();
    return 0;
  }
  if (kind != LayoutKind::kSurface) return settings.repeatCount;
  // The count runs on the unrepeated records, whose sizes the repeats cycle through in
  // the same order.
  CylinderLayout counting(settings, layers, occupiedRegions);
  const size_t wanted = layers.size() * (static_cast<size_t>(settings.repeatCount) + 1);
  const int32_t fit = settings.IsSectorEmpty() ? 0 : counting.CountFittingPositions(wanted);
  ExpandRepeatsUpTo(layers, settings.repeatCount, fit);
  return 0;
}

}  // namespace

void LayOutLayers(const LayoutSettings& settings, std::list<LayerRecord>& layers,
                  OccupiedRegions& occupiedRegions, const std::function<void()>& expandRepeats) {
  const LayoutKind kind = ChooseLayout(settings);
  const int32_t repeatsLeft = PrepareRepeats(kind, settings, layers, occupiedRegions, expandRepeats);
  SeedRandom(kLayoutSeed);
  occupiedRegions.clear();
  CylinderLayout layout(settings, layers, occupiedRegions, repeatsLeft);
  size_t placed = 0;
  switch (kind) {
    case LayoutKind::kByFirstLayer:
      placed = layout.ArrangeByFirstLayer();
      break;
    case LayoutKind::kRing:
      placed = ArrangeRing(settings, layers);
      break;
    case LayoutKind::kEquator:
      placed = layout.ArrangeEquator();
      break;
    case LayoutKind::kEvenly:
      placed = layout.ArrangeEvenly();
      break;
    case LayoutKind::kSurface:
      placed = layout.ArrangeSurface();
      break;
  }
  layout.TruncateLayers(static_cast<int32_t>(placed));
}
