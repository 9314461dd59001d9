// Apexfold.dll in the strict simulated host: the dialog as a user works it, and what one
// Apply writes into the project.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/volume_item_ids.h"
#include "apexfold/pyramid_layout.h"
#include "plugin_session.h"
#include "random.h"
#include "test_math.h"

namespace {

using hostsim::LayerSpec;
using hostsim::LayerType;
using hostsim::Vec4;

// The controls that Distribute Randomly turns grey, labels and frame included. The Starting Value
// edits belong to the group although their numbers still count while they are disabled.
const int32_t kDistanceGroup[] = {
    kItemXMin, kItemXMax, kItemXIncrement, kItemXMinLabel, kItemXMaxLabel, kItemXIncrementLabel,
    kItemYMin, kItemYMax, kItemYIncrement, kItemYMinLabel, kItemYMaxLabel, kItemYIncrementLabel,
    kItemZMin, kItemZMax, kItemZIncrement, kItemZMinLabel, kItemZMaxLabel, kItemZIncrementLabel,
    kItemDistanceFrame, kItemXAxisLabel, kItemYAxisLabel, kItemZAxisLabel,
    kItemStartX, kItemStartY, kItemStartZ, kItemStartXLabel, kItemStartYLabel, kItemStartZLabel,
};
// Kept apart from the distance group because the box also shapes the random placement: these
// controls stay enabled in that mode and turn grey when no layer is selected.
const int32_t kBoxGroup[] = {kItemBoxX, kItemBoxY, kItemBoxZ, kItemBoxXLabel, kItemBoxYLabel, kItemBoxZLabel};

// Fixture for a dialog session: a test adds layers, opens the dialog, types or checks its
// settings, applies and reads the streams back through the host. The void helpers use fatal
// assertions, which leave the helper but not the test that called it, so a failed entry is
// reported and the test still runs on with the old setting.
class ApexfoldSession : public PluginSession {
 protected:
  ApexfoldSession() : PluginSession("Apexfold.dll") {}

  // Orientation and rotation start with distinct non-zero numbers, so a test can tell an untouched
  // stream from one that was reset. The name is built from the number of layers already present,
  // which keeps the names of added layers apart.
  LayerHandle AddAv(int32_t width = 100, int32_t height = 100, Vec4 scale = {100, 100, 100, 0}) {
    LayerSpec spec = AvLayer("L" + std::to_string(host.Layers().size()), width, height);
    spec.scale = scale;
    spec.orientation = {10, 20, 30, 0};
    spec.rotation = {1, 2, 3, 0};
    return host.AddLayer(spec);
  }

  std::vector<LayerHandle> AddAvs(int count) {
    std::vector<LayerHandle> layers;
    for (int i = 0; i < count; ++i) layers.push_back(AddAv());
    return layers;
  }

  // Raw model positions: no composition centre added.
  void OpenWithoutCompCenter() {
    Open();
    ASSERT_TRUE(host.SetChecked(kItemUseCompCenter, false));
  }

  void TypeStartingValue(const char* x, const char* y, const char* z) {
    ASSERT_TRUE(host.Type(kItemStartX, x));
    ASSERT_TRUE(host.Type(kItemStartY, y));
    ASSERT_TRUE(host.Type(kItemStartZ, z));
  }

  // The order of the members is the order in the brace lists of the tests: {60, 60, 0} is a fixed
  // step of 60 without an increment.
  struct Steps {
    double min, max, increment;
  };
  void SetDistance(const Steps& x, const Steps& y, const Steps& z) {
    // Rows are axes and columns are min, max and increment, matching the loop below.
    // std::to_string writes six decimals, so 60 is typed as 60.000000 and a step under half a
    // millionth would arrive as zero.
    const int32_t edits[3][3] = {{kItemXMin, kItemXMax, kItemXIncrement},
                                 {kItemYMin, kItemYMax, kItemYIncrement},
                                 {kItemZMin, kItemZMax, kItemZIncrement}};
    const Steps* rows[3] = {&x, &y, &z};
    for (int axis = 0; axis < 3; ++axis) {
      ASSERT_TRUE(host.Type(edits[axis][0], std::to_string(rows[axis]->min)));
      ASSERT_TRUE(host.Type(edits[axis][1], std::to_string(rows[axis]->max)));
      ASSERT_TRUE(host.Type(edits[axis][2], std::to_string(rows[axis]->increment)));
    }
  }
};

}  // namespace

TEST_F(ApexfoldSession, ArrangesFromInsideTheHostPanel) {
  const std::vector<LayerHandle> layers = AddAvs(2);
  Open(/*panel=*/true);
  ASSERT_TRUE(host.PanelOpen());
  EXPECT_EQ(host.PanelTitle(), "Apexfold");
  EXPECT_FALSE(Enabled(kItemScaleLayerToSize));
  SetDistance({60, 60, 0}, {0, 0, 0}, {0, 0, 0});
  Apply();
  // The walk starts at the composition centre (960, 540), and one step of 60 leads to x = 1020.
  ExpectNear(Value(layers[1], kStreamPosition), {1020, 540, 0, 0}, 1e-9, "second layer");
}

TEST_F(ApexfoldSession, DistributeRandomlyDisablesTheDistanceAndStartingValueGroups) {
  AddAv();
  Open();
  for (int32_t id : kDistanceGroup) EXPECT_TRUE(Enabled(id)) << id;
  ASSERT_TRUE(host.SetChecked(kItemDistributeRandomly, true));
  for (int32_t id : kDistanceGroup) EXPECT_FALSE(Enabled(id)) << id;
  for (int32_t id : kBoxGroup) EXPECT_TRUE(Enabled(id)) << id;
  // Unchecking must bring the whole group back, so the option may not leave a control grey behind
  // it.
  ASSERT_TRUE(host.SetChecked(kItemDistributeRandomly, false));
  for (int32_t id : kDistanceGroup) EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(ApexfoldSession, ScaleLayerToEnablesItsSize) {
  AddAv();
  Open();
  EXPECT_FALSE(Enabled(kItemScaleLayerToSize));
  ASSERT_TRUE(host.SetChecked(kItemScaleLayerTo, true));
  EXPECT_TRUE(Enabled(kItemScaleLayerToSize));
  ASSERT_TRUE(host.SetChecked(kItemScaleLayerTo, false));
  EXPECT_FALSE(Enabled(kItemScaleLayerToSize));
}

TEST_F(ApexfoldSession, OnlyTowardsCameraEnablesTheCameraList) {
  AddAv();
  LayerSpec camera;
  camera.name = "Camera";
  camera.type = LayerType::kCamera;
  // Leaves the camera out of the selection, so that the selected layers are just the ones to be
  // arranged.
  camera.selected = false;
  host.AddLayer(camera);
  Open();
  EXPECT_FALSE(Enabled(kItemCameraPopup));
  for (int32_t other : {kItemOrientationNone, kItemOrientationRandom, kItemPlaneXY, kItemPlaneXZ, kItemPlaneYZ}) {
    // Checked again in each round, so that each of the five other choices is tested as a change
    // from an enabled list.
    ASSERT_TRUE(host.SetChecked(kItemTowardsCamera, true));
    EXPECT_TRUE(Enabled(kItemCameraPopup));
    ASSERT_TRUE(host.SetChecked(other, true));
    EXPECT_FALSE(Enabled(kItemCameraPopup)) << other;
  }
}

// An empty selection turns the dialog grey, and a new one enables it again. Simply enabling
// everything at that point would also wake the controls that the current options keep disabled, so
// the option is set before the selection is cleared and its effect is checked after the selection
// returns.
TEST_F(ApexfoldSession, ReenablingKeepsTheRulesOfTheOptions) {
  const std::vector<LayerHandle> layers = AddAvs(1);
  Open();
  ASSERT_TRUE(host.SetChecked(kItemDistributeRandomly, true));
  host.SetSelection({});
  // The dialog takes up the changed selection in the idle pass. Without it the checks would look
  // at the old state.
  host.RunIdle();
  for (int32_t id : kBoxGroup) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(kItemApply));
  host.SetSelection(layers);
  host.RunIdle();
  EXPECT_TRUE(Enabled(kItemApply));
  for (int32_t id : kBoxGroup) EXPECT_TRUE(Enabled(id)) << id;
  for (int32_t id : kDistanceGroup) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(kItemScaleLayerToSize));
  EXPECT_FALSE(Enabled(kItemCameraPopup));
}

TEST_F(ApexfoldSession, SteppedWalkInTheBoundingBox) {
  struct Case {
    const char* name;
    Steps x, y, z;
    int axis;
    std::vector<double> expected;
  } cases[] = {
      {"steps of 60 along x", {60, 60, 0}, {0, 0, 0}, {0, 0, 0}, 0, {0, 60, 120, 180, 240, 250, 250, 250}},
      {"increments of 10 along x", {0, 0, 10}, {0, 0, 0}, {0, 0, 0}, 0, {0, 10, 30, 60, 100, 150, 210, 250, 250}},
      {"steps of 50 up to the apex", {0, 0, 0}, {50, 50, 0}, {0, 0, 0}, 1,
       {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 500}},
  };
  // Twelve is the length of the longest table. The shorter cases select the first 8 or 9 of the
  // same layers, so positions left by an earlier case must be overwritten as well.
  const std::vector<LayerHandle> all = AddAvs(12);
  OpenWithoutCompCenter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LayerHandle> layers(all.begin(), all.begin() + c.expected.size());
    host.SetSelection(layers);
    host.RunIdle();
    SetDistance(c.x, c.y, c.z);
    Apply();
    for (size_t i = 0; i < layers.size(); ++i) {
      // The two other axes and the fourth component are expected to be 0, so a step that leaks
      // into another axis fails too.
      Vec4 expected = {0, 0, 0, 0};
      expected[c.axis] = c.expected[i];
      ExpectNear(Value(layers[i], kStreamPosition), expected, 1e-9, "layer " + std::to_string(i));
    }
  }
}

// The starting value is added on top of the centre: 960 + 10 = 970 and 540 + 20 = 560, and the
// second layer is a further 60 along x. Without the centre the same layers are at 10 and 70, which
// also shows that a second Apply replaces positions and does not add to them.
TEST_F(ApexfoldSession, StartingValueMovesTheWholeArrangement) {
  const std::vector<LayerHandle> layers = AddAvs(2);
  Open();
  SetDistance({60, 60, 0}, {0, 0, 0}, {0, 0, 0});
  TypeStartingValue("10", "20", "30");
  Apply();
  ExpectNear(Value(layers[0], kStreamPosition), {970, 560, 30, 0}, 1e-9, "with the comp centre");
  ExpectNear(Value(layers[1], kStreamPosition), {1030, 560, 30, 0}, 1e-9, "with the comp centre");
  ASSERT_TRUE(host.SetChecked(kItemUseCompCenter, false));
  Apply();
  ExpectNear(Value(layers[0], kStreamPosition), {10, 20, 30, 0}, 1e-9, "without the comp centre");
  ExpectNear(Value(layers[1], kStreamPosition), {70, 20, 30, 0}, 1e-9, "without the comp centre");
}

TEST_F(ApexfoldSession, EachApplyIsOneUndoGroupNamedForTheTool) {
  AddAvs(2);
  Open();
  Apply();
  Apply();
  // Two Applies must give two groups, so that undoing one leaves the other in place. A group that
  // was not ended or holds no change fails below.
  ASSERT_EQ(host.UndoGroups().size(), 2u);
  for (const hostsim::UndoGroup& group : host.UndoGroups()) {
    EXPECT_EQ(group.name, "Apexfold");
    EXPECT_TRUE(group.ended);
    EXPECT_GT(group.changes, 0);
  }
}

TEST_F(ApexfoldSession, RandomPlacementStaysInThePyramidAndKeepsTheStartingValue) {
  const std::vector<LayerHandle> layers = AddAvs(40);
  OpenWithoutCompCenter();
  TypeStartingValue("10", "20", "30");
  ASSERT_TRUE(host.SetChecked(kItemDistributeRandomly, true));  // the Starting Value edits turn grey
  Apply();
  for (LayerHandle layer : layers) {
    const Vec4 p = Value(layer, kStreamPosition);
    // Taking the starting value off again returns to the pyramid's own coordinates. Adding 10 and
    // subtracting it can lose the last bits, hence the slack of 1e-9 on x and z.
    const double x = p[0] - 10, y = p[1] - 20, z = p[2] - 30;
    EXPECT_GT(y, -500);
    EXPECT_LE(y, 500);
    EXPECT_LE(std::fabs(x), (500 - y) / 2 + 1e-9);
    EXPECT_LE(std::fabs(z), (500 - y) / 2 + 1e-9);
  }
}

TEST_F(ApexfoldSession, RandomPlacementAndTurnsFollowTheApplySeed) {
  const std::vector<LayerHandle> layers = AddAvs(5);
  OpenWithoutCompCenter();
  // Three different sides, so a mix-up between the axes of the box changes the positions.
  ASSERT_TRUE(host.Type(kItemBoxX, "800"));
  ASSERT_TRUE(host.Type(kItemBoxY, "600"));
  ASSERT_TRUE(host.Type(kItemBoxZ, "400"));
  ASSERT_TRUE(host.SetChecked(kItemDistributeRandomly, true));
  ASSERT_TRUE(host.SetChecked(kItemOrientationRandom, true));
  // The Apply seeds the generator with the clock: retry until one falls within a second.
  time_t before = 0, after = 1;
  // If the clock shows the same second before and after, the seed taken in between is known to be
  // that second. Otherwise the Apply is simply repeated, as its result replaces the previous one.
  // After five misses the assertion below stops the test, because no seed could be trusted for the
  // comparison.
  for (int attempt = 0; attempt < 5 && before != after; ++attempt) {
    before = std::time(nullptr);
    Apply();
    after = std::time(nullptr);
  }
  ASSERT_EQ(before, after);
  // All of the placement's draws first, then the turns'.
  std::list<LayerRecord> expected(layers.size());
  SeedRandom(static_cast<int32_t>(before));
  apexfold::DistributeRandomly(expected, {800, 600, 400});
  apexfold::OrientLayers(expected, apexfold::LayerOrientation::kRandom, {});
  auto record = expected.begin();
  for (LayerHandle layer : layers) {
    const Vec4 p = Value(layer, kStreamPosition);
    const Vec4 o = Value(layer, kStreamOrientation);
    // Exact equality is possible because both sides run the same functions from the same seed. It
    // also needs the centre switched off and a starting value of 0, since an added offset would
    // change the numbers.
    EXPECT_EQ(p[0], record->position.x);
    EXPECT_EQ(p[1], record->position.y);
    EXPECT_EQ(p[2], record->position.z);
    EXPECT_EQ(o[0], record->orientation.x);
    EXPECT_EQ(o[1], record->orientation.y);
    EXPECT_EQ(o[2], record->orientation.z);
    ++record;
  }
}

TEST_F(ApexfoldSession, OrientationModes) {
  struct Case {
    int32_t radio;
    Vec4 orientation;
  } cases[] = {
      {kItemPlaneXY, {0, 0, 0, 0}},
      {kItemPlaneXZ, {-90, 0, 0, 0}},
      {kItemPlaneYZ, {0, -90, 0, 0}},
  };
  const std::vector<LayerHandle> layers = AddAvs(3);
  Open();
  Apply();  // "None": neither Orientation nor the rotations are touched
  for (LayerHandle layer : layers) {
    ExpectNear(Value(layer, kStreamOrientation), {10, 20, 30, 0}, 0, "None");
    // A single-axis rotation stream carries its angle in the first component and the rest is 0.
    ExpectNear(Value(layer, kStreamRotationX), {1, 0, 0, 0}, 0, "None");
    ExpectNear(Value(layer, kStreamRotationZ), {3, 0, 0, 0}, 0, "None");
  }
  for (const Case& c : cases) {
    ASSERT_TRUE(host.SetChecked(c.radio, true));
    Apply();
    for (LayerHandle layer : layers) {
      ExpectNear(Value(layer, kStreamOrientation), c.orientation, 0, "radio " + std::to_string(c.radio));
      // AddAv set this rotation to 2. A mode that sets Orientation has to clear the separate
      // rotations too, or they would still turn the layer out of the chosen plane.
      EXPECT_EQ(Value(layer, kStreamRotationY)[0], 0);
    }
  }
  ASSERT_TRUE(host.SetChecked(kItemOrientationRandom, true));
  Apply();
  for (LayerHandle layer : layers) {
    const Vec4 o = Value(layer, kStreamOrientation);
    for (int i = 0; i < 3; ++i) {
      // The range is half open: 0 may occur, 360 may not.
      EXPECT_GE(o[i], 0);
      EXPECT_LT(o[i], 360);
    }
  }
}

TEST_F(ApexfoldSession, TowardsCameraTurnsEveryLayerToTheChosenCamera) {
  const std::vector<LayerHandle> layers = AddAvs(2);
  LayerSpec camera;
  camera.name = "Camera";
  camera.type = LayerType::kCamera;
  camera.selected = false;
  camera.position = {100, 0, 0, 0};  // looking along +x from its anchor at the origin
  host.AddLayer(camera);
  Open();
  // The list must hold just the camera and none of the two AV layers, so the entry chosen by
  // default is the one the turns are taken from.
  ASSERT_EQ(host.Item(kItemCameraPopup).entries, std::vector<std::string>{"Camera"});
  ASSERT_TRUE(host.SetChecked(kItemTowardsCamera, true));
  Apply();
  for (LayerHandle layer : layers) ExpectNear(Value(layer, kStreamOrientation), {0, 270, 0, 0}, 1e-9, "facing");
}

TEST_F(ApexfoldSession, ScaleLayersToFitKeepsItsScaleOverAppliesAndRestoresIt) {
  const LayerHandle large = AddAv(1000, 1000);
  Open();
  // AddAv gives the layer a tilted orientation. Setting it upright first makes the factor the
  // plain third that a 1000 x 1000 layer has at the centre.
  ASSERT_TRUE(host.SetChecked(kItemPlaneXY, true));
  ASSERT_TRUE(host.SetChecked(kItemScaleToFit, true));
  // The fit has to start from the original scale each time. Fitting the already fitted layer anew
  // must not compound it to 11.1 and then 3.7 percent.
  for (int apply = 0; apply < 3; ++apply) {
    Apply();
    ExpectNear(Value(large, kStreamScale), {100.0 / 3, 100.0 / 3, 100, 0}, 1e-9, "apply " + std::to_string(apply));
  }
  ASSERT_TRUE(host.SetChecked(kItemScaleToFit, false));
  Apply();
  // The tolerance is 0 because the stored scale has to come back as it was; dividing the factor
  // out again could leave a rounding error.
  ExpectNear(Value(large, kStreamScale), {100, 100, 100, 0}, 0, "unchecked");
}

TEST_F(ApexfoldSession, ScaleLayerToSetsTheFinalSizeAfterTheFit) {
  const LayerHandle large = AddAv(1000, 1000);
  Open();
  ASSERT_TRUE(host.SetChecked(kItemPlaneXY, true));
  ASSERT_TRUE(host.SetChecked(kItemScaleToFit, true));
  ASSERT_TRUE(host.SetChecked(kItemScaleLayerTo, true));
  ASSERT_TRUE(host.Type(kItemScaleLayerToSize, "200"));
  Apply();
  // Fitted to 333 pixels at a third of its scale, then taken to 200 pixels.
  const double toTarget = static_cast<double>(200.0f / 333.0f);
  ExpectNear(Value(large, kStreamScale), {100.0 / 3 * toTarget, 100.0 / 3 * toTarget, 100, 0}, 1e-9, "scale");
}

TEST_F(ApexfoldSession, FittingKeepsTheSignOfAMirroredLayer) {
  // The second layer sits on the base plane, where nothing fits: one pixel is the floor.
  const LayerHandle centre = AddAv(1000, 1000, {-100, 100, 100, 0});
  const LayerHandle base = AddAv(100, 100, {-100, -100, 100, 0});
  OpenWithoutCompCenter();
  // One step of -500 from the centre puts the second layer exactly on the base plane, while the
  // first stays at the start.
  SetDistance({0, 0, 0}, {-500, -500, 0}, {0, 0, 0});
  ASSERT_TRUE(host.SetChecked(kItemPlaneXY, true));
  ASSERT_TRUE(host.SetChecked(kItemScaleToFit, true));
  Apply();
  ExpectNear(Value(base, kStreamPosition), {0, -500, 0, 0}, 0, "on the base");
  ExpectNear(Value(centre, kStreamScale), {-100.0 / 3, 100.0 / 3, 100, 0}, 1e-9, "mirrored in x");
  // One pixel of 100 is a hundredth of the scale, so -100 becomes -1 in both axes and the depth
  // keeps its 100.
  ExpectNear(Value(base, kStreamScale), {-1, -1, 100, 0}, 1e-12, "mirrored in both");
}

TEST_F(ApexfoldSession, FittingLeavesALayerWithoutSizeAsItIs) {
  // The source is 100 x 100 here; the size vanishes through the scale of 0. The second layer keeps
  // its width and loses just its height, which must not be treated as an ordinary layer either.
  const LayerHandle flat = AddAv(100, 100, {0, 0, 100, 0});
  const LayerHandle line = AddAv(100, 100, {100, 0, 100, 0});
  Open();
  ASSERT_TRUE(host.SetChecked(kItemPlaneXY, true));
  ASSERT_TRUE(host.SetChecked(kItemScaleToFit, true));
  Apply();  // the strict host refuses and reports any value that is no number
  ExpectNear(Value(flat, kStreamScale), {0, 0, 100, 0}, 0, "no width or height");
  ExpectNear(Value(line, kStreamScale), {100, 0, 100, 0}, 0, "no height");
}

TEST_F(ApexfoldSession, RepeatedCopiesContinueTheWalk) {
  AddAvs(2);
  OpenWithoutCompCenter();
  SetDistance({60, 60, 0}, {0, 0, 0}, {0, 0, 0});
  ASSERT_TRUE(host.SetChecked(kItemRepeatLayers, true));
  ASSERT_TRUE(host.Type(kItemRepeatCount, "2"));
  Apply();
  const std::vector<LayerHandle> layers = host.Layers();
  // Two selected layers and two copies of each make 2 + 2 * 2 = 6.
  ASSERT_EQ(layers.size(), 6u);
  std::vector<double> xs;
  for (LayerHandle layer : layers) xs.push_back(Value(layer, kStreamPosition)[0]);
  // The test does not depend on how the copies are ordered in the composition; it asks that
  // together they fill the walk. The sixth layer would reach 300 and stops at the side, 250.
  std::sort(xs.begin(), xs.end());
  const double expected[6] = {0, 60, 120, 180, 240, 250};
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-9) << i;
}
