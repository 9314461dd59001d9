// The layouts as the user runs them: dialog settings, Apply, and what the host's layers
// hold afterwards. The composition is 1920 x 1080 and Use Comp Center is on, so a layout
// point (x, y, z) becomes the Position (960 + x, 540 - y, -z).
#include <cmath>
#include <vector>

#include "rondaxis/item_ids.h"
#include "session_support.h"
#include "test_math.h"

// Lets the tests state places in layout terms, as azimuth, radius and height, while the comparison
// is made on the Position that the host holds.
class RondaxisLayoutSession : public RondaxisSession {
 protected:
  // The layout point a Position stands for.
  void ExpectLayoutPoint(LayerHandle layer, double x, double y, double z, double tolerance = 1e-6) {
    EXPECT_XYZ_NEAR(Value(layer, kStreamPosition), 960 + x, 540 - y, -z, tolerance);
  }
  // On the default ellipse (radius 500) at an azimuth, height y.
  void ExpectOnCircle(LayerHandle layer, double radius, double degrees, double y) {
    ExpectLayoutPoint(layer, radius * std::sin(Radians(degrees)), y, radius * std::cos(Radians(degrees)));
  }
  // Meant for layers from AddTurnedLayers: their Y Rotation of 30 survives only if the layout has
  // not written to them. A Position of zero alone would not show a layer whose rotation was reset.
  void ExpectUnmoved(LayerHandle layer) {
    EXPECT_XYZ_NEAR(Value(layer, kStreamPosition), 0, 0, 0, 0);
    EXPECT_XYZ_NEAR(Value(layer, kStreamRotationY), 30, 0, 0, 0);
  }
  // Layers whose Y Rotation shows whether anything was written to them.
  std::vector<LayerHandle> AddTurnedLayers(int count, int32_t width = 100, int32_t height = 100) {
    std::vector<LayerHandle> layers = AddLayers(count, width, height);
    for (LayerHandle layer : layers) host.SetStream(layer, kStreamRotationY, {30, 0, 0, 0});
    return layers;
  }
};

// The default places are 8 azimuths, 45 degrees apart, in 3 rows at -50, 0 and 50. The 100 copies
// asked for per layer are cut to what fits: 24 places less the 2 layers leave 22 copies.
TEST_F(RondaxisLayoutSession, RepeatLayersFillsTheTwentyFourDefaultPlaces) {
  const std::vector<LayerHandle> layers = AddLayers(2);
  Open(true);
  Check(kItemRepeatLayers);
  Type(kItemRepeatCount, "100");
  Apply();
  EXPECT_EQ(host.Layers().size(), 24u);
  int copies = 0;
  for (LayerHandle layer : host.Layers()) copies += host.Layer(layer).duplicateOf != nullptr;
  EXPECT_EQ(copies, 22);
  ExpectOnCircle(layers[0], 500, 0, -50);
  ExpectOnCircle(layers[1], 500, 45, -50);
}

TEST_F(RondaxisLayoutSession, DontIntersectKeepsWideLayersApartAndLeavesTheRestAlone) {
  const std::vector<LayerHandle> layers = AddTurnedLayers(14, 500, 10);
  Open(true);
  Check(kItemDontIntersect);
  Apply();
  // A layer 500 wide at radius 500 reaches about 26.6 degrees to each side. A neighbour 45 degrees
  // on would overlap, so every second place is taken: 4 per row, 12 in 3 rows, and 2 layers are
  // left over.
  for (int k = 0; k < 12; ++k) ExpectOnCircle(layers[k], 500, 90.0 * (k % 4), -50 + 50.0 * (k / 4));
  ExpectUnmoved(layers[12]);
  ExpectUnmoved(layers[13]);
}

TEST_F(RondaxisLayoutSession, ASectorTakesOnlyItsSidesAndAnEmptyOneNothing) {
  const std::vector<LayerHandle> layers = AddTurnedLayers(4);
  Open(true);
  Check(kItemSector);
  Check(kItemSideLeft);
  // The front half is taken out as well, so that the left half alone decides.
  Check(kItemSideFront, false);
  Check(kItemBeginRight);
  Apply();
  // The rows begin at the right, outside the left half: 90 and 135 degrees stay empty.
  for (int k = 0; k < 4; ++k) ExpectOnCircle(layers[k], 500, 180 + 45.0 * k, -50);

  // Now no side is left. The positions are set back to zero first, so that a write by the second
  // Apply would show.
  Check(kItemSideLeft, false);
  for (LayerHandle layer : layers) host.SetStream(layer, kStreamPosition, {0, 0, 0, 0});
  Apply();
  for (LayerHandle layer : layers) {
    EXPECT_XYZ_NEAR(Value(layer, kStreamPosition), 0, 0, 0, 0);
    EXPECT_XYZ_NEAR(Value(layer, kStreamRotationY), 0, 0, 0, 0);  // written by the first Apply
  }
}

// Distribute Evenly ignores the Sector, so an empty Sector still places every layer: only
// Position and Scale are written then, neither Orientation nor the rotations.
TEST_F(RondaxisLayoutSession, AnEmptySectorLeavesTheOrientationOfPlacedLayersAlone) {
  const std::vector<LayerHandle> layers = AddTurnedLayers(2);
  // A distinct value on each axis, so that a write to Orientation cannot go unnoticed.
  for (LayerHandle layer : layers) host.SetStream(layer, kStreamOrientation, {10, 20, 30, 0});
  Open(true);
  Check(kItemDistributeEvenly);
  Check(kItemSector);
  Check(kItemSideFront, false);
  Apply();
  ExpectOnCircle(layers[0], 500, 0, -50);
  // Two layers share the row half a turn apart, and the second is at the back, where an active
  // sector without sides would have refused it.
  ExpectOnCircle(layers[1], 500, 180, -50);
  for (LayerHandle layer : layers) {
    EXPECT_XYZ_NEAR(Value(layer, kStreamOrientation), 10, 20, 30, 0);
    EXPECT_XYZ_NEAR(Value(layer, kStreamRotationY), 30, 0, 0, 0);
  }
}

TEST_F(RondaxisLayoutSession, EquatorStepsOnceRound) {
  const std::vector<LayerHandle> layers = AddTurnedLayers(5);
  Open(true);
  Check(kItemEquatorOnly);
  Type(kItemLongitudeMin, "100");
  Type(kItemLongitudeMax, "100");
  Apply();
  // The steps reach 0, 100, 200 and 300 degrees. The fifth would be at 400, past one full turn,
  // and the equator has no further row to go on to, so that layer stays untouched.
  for (int k = 0; k < 4; ++k) ExpectOnCircle(layers[k], 500, 100.0 * k, 0);
  ExpectUnmoved(layers[4]);
}

TEST_F(RondaxisLayoutSession, DistributeEvenlySpreadsRowsFromTheBottom) {
  const std::vector<LayerHandle> layers = AddLayers(10);
  Open(true);
  Check(kItemDistributeEvenly);
  Apply();
  // The pairs are height, then degrees. Ten layers over three rows leave one over, which the
  // bottom row takes: 4, 3 and 3 layers, at steps of 90, 120 and 120 degrees.
  const double places[10][2] = {{-50, 0}, {-50, 90}, {-50, 180}, {-50, 270}, {0, 0},
                                {0, 120}, {0, 240},  {50, 0},    {50, 120},  {50, 240}};
  for (int k = 0; k < 10; ++k) ExpectOnCircle(layers[k], 500, places[k][1], places[k][0]);
}

TEST_F(RondaxisLayoutSession, TheFirstLayerSetsTheRadius) {
  const std::vector<LayerHandle> layers = AddLayers(5, 200, 100);
  Open(true);
  Check(kItemRadiusSetByFirst);
  Apply();
  // Four layers 200 wide form a square whose sides lie 100 from the centre, hence radius 100
  // instead of the default 500. The fifth layer starts the next row at the front.
  for (int k = 0; k < 4; ++k) ExpectOnCircle(layers[k], 100, 90.0 * k, -50);
  ExpectOnCircle(layers[4], 100, 0, 0);
  EXPECT_XYZ_NEAR(Value(layers[1], kStreamOrientation), 0, -90, 0, 1e-6);
}

TEST_F(RondaxisLayoutSession, FourLayersCloseARing) {
  const std::vector<LayerHandle> layers = AddLayers(4);
  Open(true);
  Check(kItemEquatorOnly);
  Check(kItemCreateRing);
  Apply();
  // Four layers 100 wide make a square with its sides 50 from the centre. The small remainders are
  // part of the expected result and need the wider tolerance.
  ExpectLayoutPoint(layers[0], 0, 0, 50.002, 2e-3);
  ExpectLayoutPoint(layers[1], 50.002, 0, 0.002, 2e-3);
  ExpectLayoutPoint(layers[2], 0.004, 0, -50.002, 2e-3);
  ExpectLayoutPoint(layers[3], -49.998, 0, -0.002, 2e-3);
  // The last layer is scaled by a hair, while the first keeps its 100 percent.
  EXPECT_NEAR(Value(layers[3], kStreamScale)[0], 100.007, 2e-3);
  EXPECT_EQ(Value(layers[0], kStreamScale)[0], 100);
}

// The running estimate turns negative during the sizing passes here; the ring is still made.
TEST_F(RondaxisLayoutSession, ARingWhoseEstimateTurnsNegativeIsStillPlaced) {
  // The widths are uneven. The last layer ends at about 65 percent, so its 200 shrink to about
  // 130, and the three positions differ from those of an even ring.
  const std::vector<LayerHandle> layers = {AddLayer("L1", 200), AddLayer("L2", 100), AddLayer("L3", 200)};
  Open(true);
  Check(kItemEquatorOnly);
  Check(kItemCreateRing);
  Apply();
  EXPECT_XYZ_NEAR(Value(layers[0], kStreamPosition), 960, 540, 30.7366, 1e-4);
  EXPECT_XYZ_NEAR(Value(layers[1], kStreamPosition), 901.3681, 540, 2.6531, 1e-4);
  EXPECT_XYZ_NEAR(Value(layers[2], kStreamPosition), 1001.3681, 540, 2.6531, 1e-4);
  EXPECT_NEAR(Value(layers[2], kStreamScale)[0], 65.0106, 1e-4);
}

TEST_F(RondaxisLayoutSession, InwardTurnsLayersHalfRound) {
  const std::vector<LayerHandle> layers = AddLayers(2);
  Open(true);
  Check(kItemInward);
  Apply();
  // The front layer would face at 0 and the one at 45 degrees at -45; half a turn more gives 180
  // and 135.
  EXPECT_XYZ_NEAR(Value(layers[0], kStreamOrientation), 0, 180, 0, 1e-6);
  EXPECT_XYZ_NEAR(Value(layers[1], kStreamOrientation), 0, 135, 0, 1e-6);
}

TEST_F(RondaxisLayoutSession, ScaleLayerToSizesEveryCopyAndLeavesAZeroAxisAlone) {
  const std::vector<LayerHandle> layers = AddLayers(2, 400, 100);
  // Its height shows at 50 percent of 100, so reaching 200 takes a factor of 4 and gives 200
  // percent, the same as for the unscaled layer.
  host.SetStream(layers[1], kStreamScale, {0, 50, 100, 0});  // no width to scale
  Open(true);
  Check(kItemScaleLayer);
  Check(kItemRepeatLayers);
  Type(kItemRepeatCount, "2");
  Apply();
  ASSERT_EQ(host.Layers().size(), 6u);
  for (LayerHandle layer : host.Layers()) {
    // A copy is judged by the layer it was made from, so copies of the flat layer must keep the
    // zero width too.
    const bool flat = layer == layers[1] || host.Layer(layer).duplicateOf == layers[1];
    SCOPED_TRACE(host.Layer(layer).name);
    EXPECT_XYZ_NEAR(Value(layer, kStreamScale), flat ? 0 : 50, 200, 100, 1e-4);
  }
}

TEST_F(RondaxisLayoutSession, ApplyingTwiceGivesTheSameRandomLayout) {
  const std::vector<LayerHandle> layers = AddLayers(6, 40, 40);
  Open(true);
  Type(kItemLongitudeMin, "10");
  Type(kItemLongitudeMax, "80");
  // Both runs must draw the same random numbers, so Apply cannot simply go on from where the
  // generator stood after the previous run.
  Apply();
  std::vector<hostsim::Vec4> first;
  for (LayerHandle layer : layers) first.push_back(Value(layer, kStreamPosition));
  Apply();
  for (size_t k = 0; k < layers.size(); ++k) EXPECT_EQ(Value(layers[k], kStreamPosition), first[k]) << k;
  // Without this check the comparison would also pass if the layers all sat in one spot.
  EXPECT_NE(first[1], first[2]);
}

TEST_F(RondaxisLayoutSession, CopiesAreMadeOnlyForRecordsThatFindAPlace) {
  AddLayers(2);
  Open(true);
  Check(kItemEquatorOnly);
  Type(kItemLongitudeMin, "100");
  Type(kItemLongitudeMax, "100");
  Check(kItemRepeatLayers);
  // Three copies of each of the two layers make 8 records, but steps of 100 degrees leave only 4
  // places, at 0, 100, 200 and 300.
  Type(kItemRepeatCount, "3");
  Apply();
  // Four places round the equator: the two layers and one copy of each.
  ASSERT_EQ(host.Layers().size(), 4u);
  for (LayerHandle layer : host.Layers()) {
    EXPECT_NEAR(Value(layer, kStreamPosition)[1], 540, 1e-9) << host.Layer(layer).name;
  }
}

TEST_F(RondaxisLayoutSession, AWalkThatCannotMoveOnEnds) {
  const std::vector<LayerHandle> layers = AddTurnedLayers(3);
  Open(true);
  // With both limits at 0 the azimuth never advances, so the row is never completed and the next
  // one never reached. The first layer takes the front, the others overlap it there, and the walk
  // has to give up instead of looping for ever.
  Type(kItemLongitudeMin, "0");
  Type(kItemLongitudeMax, "0");
  Check(kItemDontIntersect);
  Apply();
  ExpectOnCircle(layers[0], 500, 0, -50);
  ExpectUnmoved(layers[1]);
  ExpectUnmoved(layers[2]);
}
