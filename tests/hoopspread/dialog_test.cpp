// The Hoopspread dialog built in-process on the toolkit, with a host that offers no suites,
// and its arrange slot run over records set up by the test; the build every deliverable's
// dialog passes is dialog_build_test.cpp.
#include <cmath>
#include <list>
#include <memory>

#include <gtest/gtest.h>

#include "hoopspread/main_dlg.h"
#include "random.h"
#include "test_dlg.h"
#include "time_seed.h"

using TestDlg = TestDlgOf<MainDlg>;

std::unique_ptr<AssistantDlg> MakeTestDlg(int failingNameCall, int refuseItemsFrom) {
  return std::make_unique<TestDlg>(failingNameCall, refuseItemsFrom);
}

namespace {

std::list<LayerRecord> Records(int count) {
  std::list<LayerRecord> records(count);
  for (LayerRecord& r : records) {
    r.scaledWidth = 200;
    r.scaledHeight = 100;
    r.scale = {nullptr, 100, 100, 100, 0};
  }
  return records;
}

class HoopspreadDialog : public DialogTest {};

}  // namespace

TEST_F(HoopspreadDialog, OnlyTheScaleLayerToTargetTakesZero) {
  TestDlg dlg;
  ASSERT_NE(dlg.Create(), nullptr);
  // Only Scale Layer to accepts a target of 0; a cylinder side of 0 reads as 0.1.
  dlg.Set(kItemScaleLayerToSize, 0);
  EXPECT_EQ(ADMItemGetFloatValue(ADMDialogGetItem(dlg.dialog, kItemScaleLayerToSize)), 0);
  dlg.Set(kItemBoxX, 0);
  Vector3D size;
  dlg.GetBoxSize(size);
  EXPECT_EQ(size.x, static_cast<double>(0.1f));
}

TEST_F(HoopspreadDialog, AnEmptyListArrangesNothingAndDrawsNothing) {
  TestDlg dlg;
  ASSERT_NE(dlg.Create(), nullptr);
  dlg.Check(kItemRepeatLayers, true);
  SeedRandom(7);
  EXPECT_EQ(dlg.Arrange(), 0);
  EXPECT_TRUE(dlg.Layers().empty());
  const double next = RandomUnit();
  SeedRandom(7);
  EXPECT_EQ(next, RandomUnit());
}

// Repeated copies take their places in the walk like the records they copy.
TEST_F(HoopspreadDialog, RepeatsContinueTheWalk) {
  TestDlg dlg;
  ASSERT_NE(dlg.Create(), nullptr);
  dlg.Check(kItemRepeatLayers, true);
  dlg.Set(kItemRepeatCount, 2);
  dlg.Layers() = Records(2);
  ASSERT_EQ(dlg.Arrange(), 0);
  ASSERT_EQ(dlg.Layers().size(), 6u);
  int k = 0;
  for (const LayerRecord& r : dlg.Layers()) {
    SCOPED_TRACE(k);
    EXPECT_EQ(r.duplicate, k >= 2);
    EXPECT_NEAR(r.position.x, 360 * std::cos(50 * k * 0.017453292519943295), 1e-9);
    EXPECT_NEAR(r.position.y, -50.0 * k, 1e-9);
    ++k;
  }
}

// Random orientations continue the sequence where the placement left it: after a walk of
// n records, 3n - 2 draws on; after a random placement, 3n draws after its reseed.
TEST_F(HoopspreadDialog, RandomOrientationFollowsThePlacementsDraws) {
  TestDlg dlg;
  ASSERT_NE(dlg.Create(), nullptr);
  dlg.ChooseOrientation(kItemOrientationRandom);
  const int n = 3;
  auto firstOrientationAfter = [](int32_t seed, int draws) {
    SeedRandom(seed);
    for (int i = 0; i < draws; ++i) RandomUnit();
    const double x = RandomUnit() * 360;
    const double y = RandomUnit() * 360;
    return Vector3D{x, y, RandomUnit() * 360};
  };

  dlg.Layers() = Records(n);
  SeedRandom(4242);
  ASSERT_EQ(dlg.Arrange(), 0);
  Vector3D expected = firstOrientationAfter(4242, 3 * n - 2);
  const LayerStreamValue& walked = dlg.Layers().front().orientation;
  EXPECT_EQ(walked.x, expected.x);
  EXPECT_EQ(walked.y, expected.y);
  EXPECT_EQ(walked.z, expected.z);

  dlg.Check(kItemDistributeRandomly, true);
  int32_t seed = 0;
  do {  // the placement seeds with the clock: try again should the second turn over
    seed = CurrentTimeSeed();
    dlg.Layers() = Records(n);
    ASSERT_EQ(dlg.Arrange(), 0);
  } while (seed != CurrentTimeSeed());
  expected = firstOrientationAfter(seed, 3 * n);
  const LayerStreamValue& scattered = dlg.Layers().front().orientation;
  EXPECT_EQ(scattered.x, expected.x);
  EXPECT_EQ(scattered.y, expected.y);
  EXPECT_EQ(scattered.z, expected.z);
}

// The first checked radio in the order XY, XZ, YZ, camera, random, outward, inward,
// tangent, azimuth decides; "None" overrides them all.
TEST_F(HoopspreadDialog, TheFirstCheckedOrientationDecides) {
  TestDlg dlg;
  ASSERT_NE(dlg.Create(), nullptr);
  dlg.ChooseOrientation(kItemRotateXZ);
  dlg.Check(kItemPlaneXZ, true);
  dlg.Layers() = Records(1);
  ASSERT_EQ(dlg.Arrange(), 0);
  EXPECT_EQ(dlg.Layers().front().orientation.x, -90);
  EXPECT_EQ(dlg.Layers().front().orientation.z, 0);

  dlg.Check(kItemOrientationNone, true);
  dlg.Layers() = Records(1);
  dlg.Layers().front().orientation.x = 5;
  ASSERT_EQ(dlg.Arrange(), 0);
  EXPECT_EQ(dlg.Layers().front().orientation.x, 5);
}

// A fit that leaves a side at 0 pixels (49 * (1 / 49) truncates to 0) must not make the
// Scale Layer to that follows divide by it.
TEST_F(HoopspreadDialog, ScaleLayerToAfterAFitToNothingStaysFinite) {
  TestDlg dlg;
  ASSERT_NE(dlg.Create(), nullptr);
  dlg.Check(kItemScaleToFit, true);
  dlg.Check(kItemScaleLayerTo, true);
  dlg.Set(kItemDistanceMin, 2000);  // the first layer sits on the side surface: share 0
  dlg.Set(kItemDistanceMax, 2000);
  dlg.Layers() = Records(1);
  dlg.Layers().front().scaledWidth = 49;
  dlg.Layers().front().scaledHeight = 10;
  ASSERT_EQ(dlg.Arrange(), 0);
  const LayerRecord& r = dlg.Layers().front();
  EXPECT_EQ(r.scaledWidth, 0);
  EXPECT_EQ(r.scaledHeight, 0);
  EXPECT_EQ(r.scale.x, 100 * (1.0 / 49));  // as the fit left it
  EXPECT_EQ(r.scale.y, 100 * (1.0 / 49));
}
