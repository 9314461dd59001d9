// The camera popup kept in step with the composition's cameras, and the orientation
// that faces the chosen one.
#include <string>
#include <vector>

#include "core_session.h"

namespace core_test {
namespace {

using hostsim::ActiveItem;

class CameraTest : public CoreSession {
 protected:
  static LayerSpec Camera(const char* name, Vec4 position, Vec4 anchor = {}, Vec4 orientation = {},
                          Vec4 rotation = {}) {
    LayerSpec spec = OfType(name, LayerType::kCamera);
    spec.selected = false;
    spec.position = position;
    spec.anchor = anchor;
    spec.orientation = orientation;
    spec.rotation = rotation;
    return spec;
  }
  LayerHandle AddCamera(const char* name) { return host.AddLayer(Camera(name, {0, 0, -100, 0})); }
  std::vector<std::string> Entries() const { return host.Item(kItemCameraPopup).entries; }
  int32_t Chosen() const { return host.Item(kItemCameraPopup).selected; }
};

TEST_F(CameraTest, PopupFollowsCamerasAddedRemovedAndRenamed) {
  host.AddLayer(Av("A"));
  const LayerHandle one = AddCamera("One");
  Open(true);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"One"}));
  EXPECT_EQ(Chosen(), 0);
  EXPECT_TRUE(host.Item(kItemTowardsCamera).enabled);

  const LayerHandle two = AddCamera("Two");
  host.RunIdle();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(Chosen(), 0) << "the first camera stays chosen";

  host.Pick(kItemCameraPopup, 1);
  host.InsertLayer(OfType("Top", LayerType::kCamera), 0);
  host.RunIdle();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Top", "One", "Two"}));
  EXPECT_EQ(Chosen(), 2) << "the chosen camera keeps its place in the choice";

  host.RenameLayer(one, "Renamed");
  host.RunIdle();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Top", "One", "Two"})) << "names alone change nothing";

  host.RemoveLayer(two);
  host.RunIdle();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Top", "Renamed"}));
  EXPECT_EQ(Chosen(), 0) << "the chosen camera went: the first is chosen";
}

TEST_F(CameraTest, WithoutCamerasTowardsCameraGivesWayToNone) {
  host.AddLayer(Av("A"));
  const LayerHandle camera = AddCamera("Cam");
  Open(true);
  host.SetChecked(kItemTowardsCamera, true);
  host.RemoveLayer(camera);
  host.RunIdle();
  EXPECT_TRUE(Entries().empty());
  EXPECT_FALSE(host.Item(kItemTowardsCamera).enabled);
  EXPECT_FALSE(host.Item(kItemTowardsCamera).checked);
  EXPECT_TRUE(host.Item(kItemOrientationNone).checked);
}

TEST_F(CameraTest, NoCompositionOrNoLayersChangeNothing) {
  host.AddLayer(Av("A"));
  AddCamera("Cam");
  Open(true);
  host.SetChecked(kItemTowardsCamera, true);
  host.SetActive(ActiveItem::kFootage);
  host.RunIdle();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Cam"}));
  EXPECT_TRUE(host.Item(kItemTowardsCamera).checked);
  host.SetActive(ActiveItem::kComposition);
  for (LayerHandle layer : host.Layers()) host.RemoveLayer(layer);
  host.RunIdle();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Cam"}));
  EXPECT_TRUE(host.Item(kItemTowardsCamera).checked);
}

TEST_F(CameraTest, AReopenedPanelFillsItsPopupAgain) {
  host.AddLayer(Av("A"));
  AddCamera("Cam");
  Open(true);
  ASSERT_EQ(Entries(), (std::vector<std::string>{"Cam"}));
  host.PickCommand();  // closes the panel
  host.PickCommand();
  ASSERT_TRUE(host.PanelOpen());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Cam"}));
  EXPECT_TRUE(host.Item(kItemTowardsCamera).enabled);
}

TEST_F(CameraTest, LayersTurnToFaceTheChosenCamera) {
  const LayerHandle a = host.AddLayer(Av("A"));
  host.AddLayer(Camera("Along x", {150, 20, 30, 0}, {50, 20, 30, 0}, {5, 0, 0, 0}, {1, 0, 0, 0}));
  host.AddLayer(Camera("On its anchor", {7, 8, 9, 0}, {7, 8, 9, 0}, {0, 10, 0, 0}, {0, 0, 4, 0}));
  Open(true);
  host.SetChecked(kItemTowardsCamera, true);

  host.Click(kItemApply);
  const Vec4 facing = Value(a, kStreamOrientation);
  EXPECT_NEAR(facing[0], 6, 1e-9);
  EXPECT_NEAR(facing[1], 270, 1e-9);
  EXPECT_NEAR(facing[2], 0, 1e-9);

  host.Pick(kItemCameraPopup, 1);
  host.Click(kItemApply);
  EXPECT_EQ(Value(a, kStreamOrientation), (Vec4{0, 190, 4, 0})) << "its own turn with 180 added to y";
}

TEST_F(CameraTest, AFailedCameraReadEndsTheApply) {
  const LayerHandle a = host.AddLayer(Av("A"));
  AddCamera("Cam");
  Open(true);
  host.SetChecked(kItemUseCompCenter, false);
  // Layer A's own reads come first: its time, its scale's time, then the camera's time.
  FailNext(kLayerSuiteName, kLayerSuiteVersion5, 13, 2);
  host.ClearCalls();
  host.Click(kItemApply);
  size_t streamReads = 0;
  for (const hostsim::Call& call : host.Calls()) {
    streamReads += call.suite == kStreamSuiteName && call.place == 15;
  }
  EXPECT_EQ(streamReads, 6u) << "layer A was read whole: Scale, Position, Orientation and rotations";
  EXPECT_EQ(Position(a), (Vec4{0, 0, 0, 0}));
  ASSERT_EQ(host.UndoGroups().size(), 1u);
  EXPECT_TRUE(host.UndoGroups()[0].ended);
  EXPECT_EQ(host.UndoGroups()[0].changes, 0);
}

}  // namespace
}  // namespace core_test
