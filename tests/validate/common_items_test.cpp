// The validation drives every tool's common items by ids of its own, since the simulated
// host may not include the core: each must stay the core's id of that item.
#include <gtest/gtest.h>

#include "assistant_dlg.h"
#include "common_items.h"

TEST(CommonItems, TheValidationsIdsAreTheCores) {
  struct Case {
    const char* item;
    int32_t validation;
    int32_t core;
  } cases[] = {
      {"Apply", hostsim::items::kApply, kItemApply},
      {"Towards Camera", hostsim::items::kTowardsCamera, kItemTowardsCamera},
      {"Random Order", hostsim::items::kRandomOrder, kItemRandomOrder},
      {"Insert Keys: Position", hostsim::items::kKeyPosition, kItemKeyPosition},
      {"Insert Keys: Orientation", hostsim::items::kKeyOrientation, kItemKeyOrientation},
      {"Insert Keys: Scale", hostsim::items::kKeyScale, kItemKeyScale},
      {"Scale Layers To Fit", hostsim::items::kScaleToFit, kItemScaleToFit},
      {"Repeat Layers", hostsim::items::kRepeatLayers, kItemRepeatLayers},
      {"Repeat count", hostsim::items::kRepeatCount, kItemRepeatCount},
  };
  for (const Case& c : cases) EXPECT_EQ(c.validation, c.core) << c.item;
}
