/*
 * Drives the loaded plug-in through the simulated host as a user would: open the dialog, check
 * items, apply, then read the host's items, streams and undo groups. The tests cover docking and
 * rebuilding the panel, the positions given by the default settings, and which items are enabled
 * after each choice. Every test needs Open before it touches an item, and the fixture's teardown
 * adds a check for host misuse.
 */
#include <cmath>
#include <set>

#include "rondaxis/item_ids.h"
#include "session_support.h"

TEST_F(RondaxisSession, RegistersThePanelUnderItsMatchName) {
  AddLayer("A");
  Open(true);
  bool registered = false;
  for (const hostsim::Call& call : host.Calls()) {
    // The quotes are part of the search, so a longer name that merely contains this one does not
    // match.
    registered = registered || call.detail.find("\"Vond_Rondaxis v1.4\"") != std::string::npos;
  }
  EXPECT_TRUE(registered);
  EXPECT_TRUE(host.PanelOpen());
  EXPECT_EQ(host.PanelTitle(), "Rondaxis");
  // Moves the dialog off its defaults, so that a rebuilt panel which kept the old choice would be
  // noticed.
  Check(kItemEquatorOnly);
  // A panel built again starts from the defaults.
  ASSERT_TRUE(host.TogglePanel());
  EXPECT_FALSE(host.PanelOpen());
  ASSERT_TRUE(host.TogglePanel());
  host.RunIdle();
  EXPECT_EQ(host.Items().size(), 63u);
  EXPECT_TRUE(host.Item(kItemWholeCylinder).checked);
  EXPECT_FALSE(host.Item(kItemEquatorOnly).checked);
  EXPECT_EQ(host.PanelTitle(), "Rondaxis");
}

TEST_F(RondaxisSession, DefaultsPlaceThreeLayersRoundTheFrontOfTheCylinder) {
  const std::vector<LayerHandle> layers = AddLayers(3);
  Open();
  Apply();
  // The composition's centre is 960, 540. The lowest row lies 50 below it, and y runs downward, so
  // y is 590; the front of the radius 500 cylinder is at z = -500.
  EXPECT_XYZ_NEAR(Value(layers[0], kStreamPosition), 960, 590, -500, 1e-9);
  // One step of 45 degrees: 960 + 500 * sin(45) = 1313.553.
  EXPECT_XYZ_NEAR(Value(layers[1], kStreamPosition), 1313.553, 590, -353.553, 1e-3);
  EXPECT_XYZ_NEAR(Value(layers[2], kStreamPosition), 1460, 590, 0, 1e-9);
  EXPECT_XYZ_NEAR(Value(layers[1], kStreamOrientation), 0, -45, 0, 1e-6);
  EXPECT_XYZ_NEAR(Value(layers[2], kStreamOrientation), 0, -90, 0, 1e-6);
  // All three layers are moved in a single undo step.
  ASSERT_EQ(host.UndoGroups().size(), 1u);
  EXPECT_EQ(host.UndoGroups()[0].name, "Rondaxis");
}

// The enable rules as a user meets them; labels show their state only in a floating window.
TEST_F(RondaxisSession, EnableRulesFollowTheChoices) {
  AddLayer("A");
  Open();
  const std::set<int32_t> height = {228, 229, 280, 232, 233, 236};
  const std::set<int32_t> longitude = {230, 231, 281, 234, 235, 237};
  // The steps run in order on one dialog, so each starts from what the earlier ones left. Item
  // 265, for example, comes back when Radius Set by First goes off only because Scale Layer to was
  // checked before.
  struct Step {
    const char* what;
    int32_t click;  // the item the user checks (or unchecks); 0 for none
    bool checked;
    std::set<int32_t> enabled;
    std::set<int32_t> disabled;
    bool heightEnabled, longitudeEnabled;
  } steps[] = {
      {"fresh dialog", 0, false, {283, 226, 227, 210, 212, 223, 264, 253, 211, 224}, {255, 256, 257, 258, 261, 265, 282},
       true, true},
      {"Scale Layer to", kItemScaleLayer, true, {265}, {}, true, true},
      {"Radius Set by First", kItemRadiusSetByFirst, true, {282}, {210, 212, 223, 264, 253, 261, 265}, true, false},
      {"Radius Set by First off", kItemRadiusSetByFirst, false, {210, 212, 223, 264, 253, 265}, {282}, true, true},
      {"Equator Only", kItemEquatorOnly, true, {261}, {255}, false, true},
      {"Create Ring With Layers", kItemCreateRing, true, {261}, {}, false, false},
      {"Radius Set by First over Equator Only", kItemRadiusSetByFirst, true, {282}, {253, 261}, false, false},
      {"Radius Set by First off again", kItemRadiusSetByFirst, false, {253, 261}, {282}, false, false},
      {"Sector", kItemSector, true, {255, 256, 257, 258}, {261}, true, true},
      {"Distribute Evenly", kItemDistributeEvenly, true, {}, {283, 226, 227}, false, false},
  };
  for (const Step& step : steps) {
    if (step.click) Check(step.click, step.checked);
    for (int32_t id : step.enabled) EXPECT_TRUE(host.Item(id).enabled) << step.what << ": " << id;
    for (int32_t id : step.disabled) EXPECT_FALSE(host.Item(id).enabled) << step.what << ": " << id;
    // Both groups are compared after every step, even where the step's own lists do not name them.
    for (int32_t id : height) EXPECT_EQ(host.Item(id).enabled, step.heightEnabled) << step.what << ": " << id;
    for (int32_t id : longitude) EXPECT_EQ(host.Item(id).enabled, step.longitudeEnabled) << step.what << ": " << id;
  }
  // Disabling keeps the check, and the idle hook re-applies the rules.
  EXPECT_TRUE(host.Item(kItemCreateRing).checked);
  host.RunIdle();
  EXPECT_FALSE(host.Item(kItemHeightMin).enabled);
}
