// Hoopspread.dll in the simulated host: the dialog as a user sees it, and Apply end to end.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/volume_item_ids.h"
#include "hoopspread/item_ids.h"
#include "plugin_session.h"

namespace {

using hostsim::ItemKind;
using hostsim::LayerSpec;
using hostsim::Vec4;

constexpr double kDegrees = 0.017453292519943295;
// With Use Comp Center on, positions are offsets from this point, half of 1920 by half of 1080.
constexpr double kCentreX = 960;  // of the 1920 x 1080 composition
constexpr double kCentreY = 540;

// Looks at all four components, so one NaN or infinity anywhere in a stream value is enough to
// fail.
bool AllFinite(const Vec4& v) {
  for (double c : v) {
    if (!std::isfinite(c)) return false;
  }
  return true;
}

class HoopspreadSession : public PluginSession {
 protected:
  HoopspreadSession() : PluginSession("Hoopspread.dll") {}

  std::vector<LayerHandle> AddLayers(int count, int32_t width = 200, int32_t height = 100) {
    std::vector<LayerHandle> added;
    for (int i = 0; i < count; ++i) {
      LayerSpec spec = AvLayer("L" + std::to_string(i), width, height);
      // A recognisable starting orientation, so that a test can tell whether Apply has written to
      // the stream.
      spec.orientation = {1, 2, 3, 0};
      added.push_back(host.AddLayer(spec));
    }
    return added;
  }

  // Scale Layers To Fit with a cylinder 100 across and 100 high, the first layer flat at
  // its centre.
  void FitIntoASmallCylinder() {
    // An ASSERT macro returns from the function it stands in, so this helper has to return void.
    for (int32_t id : {kItemBoxX, kItemBoxY, kItemBoxZ}) ASSERT_TRUE(host.Type(id, "100"));
    // With both ends of the distance range at 0 the first layer lies on the axis, and with the
    // first height also 0 that is the cylinder's centre.
    ASSERT_TRUE(host.Type(kItemDistanceMin, "0"));
    ASSERT_TRUE(host.Type(kItemDistanceMax, "0"));
    ASSERT_TRUE(host.SetChecked(kItemPlaneXY, true));
    ASSERT_TRUE(host.SetChecked(kItemScaleToFit, true));
  }

  Vec4 Position(LayerHandle layer) { return Value(layer, kStreamPosition); }
  Vec4 Orientation(LayerHandle layer) { return Value(layer, kStreamOrientation); }
  Vec4 Scale(LayerHandle layer) { return Value(layer, kStreamScale); }
};

TEST_F(HoopspreadSession, TwelveLayersWithTheDefaults) {
  const std::vector<LayerHandle> layers = AddLayers(12);
  Open();
  Apply();
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    const Vec4 p = Position(layers[k]);
    EXPECT_NEAR(p[0], kCentreX + 360 * std::cos(50 * k * kDegrees), 1e-9);
    // Composition y runs downwards, so a greater height means a smaller y. The height stops at
    // 500, half the default cylinder's height.
    EXPECT_NEAR(p[1], kCentreY - std::fmin(50.0 * k, 500), 1e-9);
    EXPECT_NEAR(p[2], -360 * std::sin(50 * k * kDegrees), 1e-9);
    EXPECT_EQ(Orientation(layers[k]), (Vec4{1, 2, 3, 0}));  // "None" writes no orientation
  }
  // One Apply must open one undo group. The size is asserted first because the next lines index
  // the list.
  ASSERT_EQ(host.UndoGroups().size(), 1u);
  EXPECT_EQ(host.UndoGroups()[0].name, "Hoopspread");
  EXPECT_TRUE(host.UndoGroups()[0].ended);
}

TEST_F(HoopspreadSession, InAPanelTheDialogBuildsAndArranges) {
  const std::vector<LayerHandle> layers = AddLayers(2);
  Open(true);
  ASSERT_TRUE(host.PanelOpen());
  EXPECT_EQ(host.Item(kItemRotateXY).kind, ItemKind::kRadioButton);
  // Without the composition's centre the offsets stand alone: the second layer lands at x = 360 *
  // cos 50, about 231.4, and y = -50.
  ASSERT_TRUE(host.SetChecked(kItemUseCompCenter, false));
  Apply();
  const Vec4 second = Position(layers[1]);
  EXPECT_NEAR(second[0], 360 * std::cos(50 * kDegrees), 1e-9);
  EXPECT_NEAR(second[1], -50, 1e-9);
}

TEST_F(HoopspreadSession, DistributeRandomlyDisablesTheStepsAndKeepsTheStartingValue) {
  const std::vector<LayerHandle> layers = AddLayers(30);
  Open();
  // The starting values are typed before the box is checked, because checking it disables these
  // fields.
  ASSERT_TRUE(host.Type(kItemStartX, "10"));
  ASSERT_TRUE(host.Type(kItemStartY, "20"));
  ASSERT_TRUE(host.Type(kItemStartZ, "30"));
  ASSERT_TRUE(host.Type(kItemBoxZ, "500"));
  ASSERT_TRUE(host.SetChecked(kItemDistributeRandomly, true));
  std::vector<int32_t> disabled = {kItemStartX, kItemStartY, kItemStartZ, kItemStartXLabel, kItemStartYLabel,
                                   kItemStartZLabel};
  // Walks the ids as one run, so the step fields and their labels must keep consecutive ids
  // between these two ends.
  for (int32_t id = kItemXMin; id <= kItemFromCenterLabel; ++id) disabled.push_back(id);
  for (int32_t id : disabled) EXPECT_FALSE(host.Item(id).enabled) << id;
  // The box size stays editable since the random scatter is still bounded by it.
  EXPECT_TRUE(host.Item(kItemBoxX).enabled);

  Apply();
  for (LayerHandle layer : layers) {
    const Vec4 p = Position(layer);
    // Takes off the centre and the starting value to get back to cylinder coordinates. This works
    // only if the disabled starting fields still count in Apply. Height and depth also get their
    // sign back.
    const double x = p[0] - kCentreX - 10;
    const double height = -(p[1] - kCentreY - 20);
    const double depth = -(p[2] - 30);
    // The semi-axes are 500, half the default width, and 250, half of the 500 typed for the depth.
    EXPECT_LE(x * x / (500.0 * 500) + depth * depth / (250.0 * 250), 1 + 1e-12);
    EXPECT_LE(std::fabs(height), 500);
  }

  ASSERT_TRUE(host.SetChecked(kItemDistributeRandomly, false));
  // Clearing the box must bring back the whole list, labels included.
  for (int32_t id : disabled) EXPECT_TRUE(host.Item(id).enabled) << id;
}

TEST_F(HoopspreadSession, EveryOrientationRadioReEvaluatesTheCameraPopup) {
  AddLayers(1);
  LayerSpec camera;
  camera.name = "Camera";
  camera.type = hostsim::LayerType::kCamera;
  camera.selected = false;
  host.AddLayer(camera);
  Open();
  for (int32_t other : {kItemRotateYZOutward, kItemRotateXZ, kItemPlaneYZ, kItemOrientationRandom}) {
    SCOPED_TRACE(other);
    // Each round starts again from Towards Camera, so every radio is tested on the step that has
    // to switch the popup off.
    ASSERT_TRUE(host.SetChecked(kItemTowardsCamera, true));
    EXPECT_TRUE(host.Item(kItemCameraPopup).enabled);
    ASSERT_TRUE(host.SetChecked(other, true));
    EXPECT_FALSE(host.Item(kItemTowardsCamera).checked);
    EXPECT_FALSE(host.Item(kItemCameraPopup).enabled);
  }
  // The same kind of dependency in the scale group: this choice opens its size field.
  ASSERT_TRUE(host.SetChecked(kItemScaleLayerTo, true));
  EXPECT_TRUE(host.Item(kItemScaleLayerToSize).enabled);
}

TEST_F(HoopspreadSession, RotateXZLaysLayersFlatTurnedByTheirAzimuth) {
  const std::vector<LayerHandle> layers = AddLayers(2);
  Open();
  ASSERT_TRUE(host.SetChecked(kItemRotateXZ, true));
  Apply();
  // At 0 degrees round the axis the azimuth from +depth is 270, at 50 degrees it is 320.
  const double expected[] = {270, 320};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const Vec4 o = Orientation(layers[k]);
    // The quarter turn on the first component lays the layer flat, and the azimuth then goes into
    // the third: 270 + 0 for the first layer, 270 + 50 for the second.
    EXPECT_NEAR(o[0], -90, 1e-9);
    EXPECT_NEAR(o[1], 0, 1e-9);
    EXPECT_NEAR(o[2], expected[k], 1e-9);
  }
}

// A 200 x 100 layer at the centre of a cylinder 100 across and 100 high: halved.
TEST_F(HoopspreadSession, ScaleLayersToFitDoesNotCompound) {
  const LayerHandle layer = AddLayers(1)[0];
  Open();
  FitIntoASmallCylinder();
  // Each run has to work from the layer's own size. 200 wide into 100 gives 50 percent every time;
  // building on the scale already written would give 25 on the second run.
  for (int run = 0; run < 3; ++run) {
    Apply();
    EXPECT_EQ(Scale(layer), (Vec4{50, 50, 100, 0})) << run;
  }
  ASSERT_TRUE(host.SetChecked(kItemScaleToFit, false));
  // With the fit switched off, another Apply must restore the full scale instead of leaving the
  // fitted one.
  Apply();
  EXPECT_EQ(Scale(layer), (Vec4{100, 100, 100, 0}));
}

// The fit runs first; Scale Layer to then brings the fitted 100 x 50 to 50 x 50.
TEST_F(HoopspreadSession, ScaleLayerToRunsAfterTheFit) {
  const LayerHandle layer = AddLayers(1)[0];
  Open();
  FitIntoASmallCylinder();
  ASSERT_TRUE(host.SetChecked(kItemScaleLayerTo, true));
  ASSERT_TRUE(host.Type(kItemScaleLayerToSize, "50"));
  Apply();
  // The percentages refer to the 200 x 100 source: 50 of 200 is 25 percent, 50 of 100 is 50
  // percent. The two sides are scaled separately, so the proportions change.
  EXPECT_EQ(Scale(layer), (Vec4{25, 50, 100, 0}));
}

// "Scale Layer to" accepts 0. The layers then have no size, and neither a later fit nor a
// later Scale Layer to may divide by it: every value written stays a number.
TEST_F(HoopspreadSession, ScaleLayerToZeroLeavesLaterAppliesFinite) {
  const std::vector<LayerHandle> layers = AddLayers(3);
  Open();
  ASSERT_TRUE(host.SetChecked(kItemScaleLayerTo, true));
  ASSERT_TRUE(host.Type(kItemScaleLayerToSize, "0"));
  Apply();
  // Width and height collapse to 0 while the depth scale keeps its 100.
  for (LayerHandle layer : layers) EXPECT_EQ(Scale(layer), (Vec4{0, 0, 100, 0}));

  ASSERT_TRUE(host.SetChecked(kItemScaleToFit, true));
  ASSERT_TRUE(host.Type(kItemScaleLayerToSize, "100"));
  // An orientation worked out from the position is added, so that the rotation is exercised on
  // layers without a size too.
  ASSERT_TRUE(host.SetChecked(kItemRotateYZOutward, true));
  Apply();
  // The second Apply starts from what the first one wrote, where a bad value would be picked up
  // again.
  Apply();
  for (LayerHandle layer : layers) {
    EXPECT_TRUE(AllFinite(Scale(layer)));
    EXPECT_TRUE(AllFinite(Position(layer)));
    EXPECT_TRUE(AllFinite(Orientation(layer)));
  }
}

}  // namespace
