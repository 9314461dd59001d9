/*
 * Turns the check states into lists of item ids with their enabled state, without touching the
 * dialog. No id appears in two of the lists, so the order in which the rules are applied does not
 * affect the outcome.
 */
#include "enable_rules.h"

#include "item_ids.h"

ItemStates RangeItemStates(const RuleInputs& in) {
  const bool ranges = !in.distributeEvenly;
  // Height stays available with Radius Set by First, whose rows are still lifted by height steps;
  // its angle steps come from the layer count instead.
  const bool height = ranges && !in.equatorOnly;
  const bool longitude = ranges && !in.radiusSetByFirst && !(in.equatorOnly && in.createRing);
  return {
      {kItemRadiusSetByFirst, ranges},   {kItemDistanceLabel, ranges},        {kItemIncrementLabel, ranges},
      {kItemHeightMinLabel, height},     {kItemHeightMaxLabel, height},       {kItemLongitudeMinLabel, longitude},
      {kItemLongitudeMaxLabel, longitude}, {kItemHeightLabel, height},        {kItemLongitudeLabel, longitude},
      {kItemHeightMin, height},          {kItemHeightMax, height},            {kItemLongitudeMin, longitude},
      {kItemLongitudeMax, longitude},    {kItemHeightIncrement, height},      {kItemLongitudeIncrement, longitude},
  };
}

ItemStates SurfaceItemStates(const RuleInputs& in) {
  return {
      {kItemSideFront, in.sector}, {kItemSideBack, in.sector}, {kItemSideLeft, in.sector},
      {kItemSideRight, in.sector}, {kItemCreateRing, in.equatorOnly && !in.radiusSetByFirst},
  };
}

ItemStates ScaleItemStates(const RuleInputs& in) {
  return {{kItemScaleTarget, in.scaleLayer && !in.radiusSetByFirst}};
}

ItemStates RadiusItemStates(const RuleInputs& in) {
  // Together with RangeItemStates this makes Radius Set by First and Distribute Evenly disable
  // each other.
  const bool free = !in.radiusSetByFirst;
  return {
      {kItemFirstLayerCount, in.radiusSetByFirst}, {kItemBoxX, free}, {kItemBoxZ, free},
      {kItemDistributeEvenly, free}, {kItemScaleLayer, free}, {kItemEquatorOnly, free},
  };
}
