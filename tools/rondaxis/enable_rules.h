// The rules that keep the Rondaxis items' enabled state in step with the choices made.
// Each gives the items it governs, in the order they are set, with their state.
#pragma once

#include <cstdint>
#include <vector>

// The check states the rules read.
struct RuleInputs {
  bool distributeEvenly = false;  // 223
  bool radiusSetByFirst = false;  // 283
  bool sector = false;            // 252
  bool equatorOnly = false;       // 253
  bool createRing = false;        // 261
  bool scaleLayer = false;        // 264
};

struct ItemState {
  int32_t id;
  bool enabled;
};
typedef std::vector<ItemState> ItemStates;

// Radius Set by First, the range labels, and the height and longitude items.
ItemStates RangeItemStates(const RuleInputs& in);
// The Sector sides and Create Ring With Layers.
ItemStates SurfaceItemStates(const RuleInputs& in);
// The Scale Layer to target.
ItemStates ScaleItemStates(const RuleInputs& in);
// The first-layer count and what Radius Set by First takes over.
ItemStates RadiusItemStates(const RuleInputs& in);
