/*
 * Runs the walks of CylinderLayout on lists of equal or mixed layer sizes and checks how many
 * records each one places, and where. LayoutRun holds the settings, layers and regions that a
 * layout works on, and its Arrange seeds the generator and empties the regions before it starts
 * the chosen walk. The later tests aim at settings with which a walk could go on for ever, and at
 * the fitting count, which has to agree with the surface walk.
 */
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "random.h"
#include "rondaxis/cylinder_geometry.h"
#include "rondaxis/cylinder_layout.h"

namespace {

enum class Layout { kSurface, kEquator, kEvenly, kByFirstLayer };

// One layout run as the arrange step starts it: seeded, no regions recorded.
struct LayoutRun {
  LayoutSettings settings;
  std::list<LayerRecord> layers;
  OccupiedRegions regions;

  // Seeding here makes random steps repeat from run to run, and clearing the regions keeps an
  // earlier run from blocking places. The layers are not reset, so a test that wants fresh records
  // assigns them again.
  size_t Arrange(Layout layout) {
    SeedRandom(kLayoutSeed);
    regions.clear();
    CylinderLayout l(settings, layers, regions);
    switch (layout) {
      case Layout::kSurface:
        return l.ArrangeSurface();
      case Layout::kEquator:
        return l.ArrangeEquator();
      case Layout::kEvenly:
        return l.ArrangeEvenly();
      case Layout::kByFirstLayer:
        return l.ArrangeByFirstLayer();
    }
    // Reached only by a value outside the four names.
    return 0;
  }
  // The layout point of every record, in list order (the Cylinder Center is 0 here).
  std::vector<Vector3D> Points() const {
    std::vector<Vector3D> points;
    for (const LayerRecord& r : layers) points.push_back({r.position.x, -r.position.y, -r.position.z});
    return points;
  }
};

double AzimuthDegrees(const Vector3D& p) {
  const double d = Degrees(ToCylindrical(p).azimuth);
  // Rounding can turn an angle of 0 into one just short of 360. Such a value is brought back to
  // about 0, so that it compares as near 0 and not as a whole turn away.
  return d > 360 - 1e-6 ? d - 360 : d;
}

}  // namespace

TEST(SurfaceLayout, DefaultsOfferEightPlacesInEachOfThreeRows) {
  LayoutRun run;
  run.layers = Records(30, 100, 100);
  EXPECT_EQ(run.Arrange(Layout::kSurface), 24u);
  const std::vector<Vector3D> points = run.Points();
  const LayerRecord& first = run.layers.front();
  EXPECT_TRUE(VectorNear(XYZ(first.position), {0, 50, -500}, 1e-9));
  EXPECT_TRUE(VectorNear(XYZ(first.orientation), {0, 0, 0}, 1e-9));
  // The facing turns by -45 a place. Past -90 it is written with x and z at -180: {-180, -45,
  // -180} is the same as a turn of -135 about y.
  const Vector3D facing[8] = {{0, 0, 0},      {0, -45, 0},     {0, -90, 0}, {-180, -45, -180},
                              {-180, 0, -180}, {-180, 45, -180}, {0, 90, 0},  {0, 45, 0}};
  auto record = run.layers.begin();
  for (size_t k = 0; k < 24; ++k, ++record) {
    // The remainder picks the place in the row and the whole quotient the row: k = 9 is 45 degrees
    // at height 0.
    const double theta = Radians(45.0 * (k % 8));
    EXPECT_TRUE(VectorNear(points[k], {500 * std::sin(theta), -50 + 50.0 * (k / 8), 500 * std::cos(theta)}, 1e-9))
        << "place " << k;
    EXPECT_TRUE(VectorNear(XYZ(record->orientation), facing[k % 8], 1e-6)) << "place " << k;
  }
  // One region is recorded for each layer placed.
  EXPECT_EQ(run.regions.size(), 24u);
}

TEST(SurfaceLayout, TenLayersFillTheFirstRowAndTwoPlacesOfTheSecond) {
  LayoutRun run;
  run.layers = Records(10, 100, 100);
  EXPECT_EQ(run.Arrange(Layout::kSurface), 10u);
  // Index 9 is the second place of the second row, at 45 degrees and height 0.
  EXPECT_TRUE(VectorNear(run.Points()[9], {500 * std::sin(kPi / 4), 0, 500 * std::cos(kPi / 4)}, 1e-9));
}

TEST(SurfaceLayout, FrontSectorTakesOnlyTheFrontPlacesOfEveryRow) {
  LayoutRun run;
  run.settings.sector = true;
  run.layers = Records(30, 100, 100);
  const size_t placed = run.Arrange(Layout::kSurface);
  std::set<long> taken;
  const std::vector<Vector3D> points = run.Points();
  // Rounded to whole degrees, so the same place in different rows falls together in the set.
  for (size_t k = 0; k < placed; ++k) taken.insert(std::lround(AzimuthDegrees(points[k])));
  for (long d : {0, 45, 315}) EXPECT_EQ(taken.count(d), 1u) << d;
  // The places at 90 and 270 are left unchecked either way.
  for (long d : {135, 180, 225}) EXPECT_EQ(taken.count(d), 0u) << d;
  EXPECT_EQ(placed % 3, 0u);  // the same places in each of the three rows

  run.settings.sideFront = false;  // Sector with no side: nothing at all
  run.layers = Records(3, 100, 100);
  EXPECT_EQ(run.Arrange(Layout::kSurface), 0u);
}

TEST(SurfaceLayout, DontIntersectLeavesTheNeighboursOfWideLayersEmpty) {
  LayoutRun run;
  run.settings.dontIntersect = true;
  run.layers = Records(20, 500, 10);
  // A flat layer 500 wide at radius 500 reaches about 26.6 degrees to each side, so the place 45
  // degrees on is blocked and the one at 90 is free. That leaves 4 places in each of 3 rows.
  EXPECT_EQ(run.Arrange(Layout::kSurface), 12u);
  const std::vector<Vector3D> points = run.Points();
  for (size_t k = 0; k < 12; ++k) EXPECT_NEAR(AzimuthDegrees(points[k]), 90.0 * (k % 4), 1e-6) << k;

  run.settings.dontIntersect = false;
  CylinderLayout layout(run.settings, run.layers, run.regions);
  // The regions of the run above are still recorded and points[0] is taken, yet with the setting
  // off the answer has to be no.
  EXPECT_FALSE(layout.WouldIntersect(points[0], {500, 10}, false));
}

TEST(SurfaceLayout, RowsCloseAtAFullTurnOfSinglePrecisionSteps) {
  // 50 steps of 7.2 degrees fall short of 360 by what single precision loses.
  LayoutRun run;
  run.settings.longitudeMin = run.settings.longitudeMax = 7.2f;
  run.layers = Records(60, 10, 10);
  // A walk that compared the sum with exactly 360 would offer a 51st place almost on top of the
  // first.
  EXPECT_EQ(run.Arrange(Layout::kEquator), 50u);
  run.layers = Records(60, 10, 10);
  run.Arrange(Layout::kSurface);
  // The first row is at -50, so a height of 0 shows that the row ended after 50 places.
  EXPECT_NEAR(run.Points()[50].y, 0, 1e-9);  // the 51st place begins the second row
}

TEST(EquatorLayout, StepsRoundTheEquatorOnce) {
  LayoutRun run;
  run.settings.longitudeMin = run.settings.longitudeMax = 100;
  run.layers = Records(5, 100, 100);
  // The places are 0, 100, 200 and 300; the next would be 400, past the full turn, so the fifth
  // layer gets none.
  EXPECT_EQ(run.Arrange(Layout::kEquator), 4u);
  const std::vector<Vector3D> points = run.Points();
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(AzimuthDegrees(points[k]), 100.0 * k, 1e-9);
    EXPECT_EQ(points[k].y, 0);
  }

  // Spread evenly, the step of 100 no longer counts: 360 / 5 = 72.
  run.settings.distributeEvenly = true;
  EXPECT_EQ(run.Arrange(Layout::kEquator), 5u);
  const std::vector<Vector3D> even = run.Points();
  for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(AzimuthDegrees(even[k]), 72.0 * k, 1e-9);
}

TEST(EvenLayout, RowsFromTheBottomWithEvenAngles) {
  LayoutRun run;
  run.layers = Records(10, 100, 100);
  EXPECT_EQ(run.Arrange(Layout::kEvenly), 10u);
  const std::vector<Vector3D> points = run.Points();
  // Ten layers over three rows give 4, 3 and 3, the odd one going to the lowest row, with angles
  // of 360 / 4 = 90 and 360 / 3 = 120.
  const double rows[10][2] = {{-50, 0}, {-50, 90}, {-50, 180}, {-50, 270}, {0, 0},
                              {0, 120}, {0, 240},  {50, 0},    {50, 120},  {50, 240}};
  for (size_t k = 0; k < 10; ++k) {
    EXPECT_NEAR(points[k].y, rows[k][0], 1e-9) << k;
    EXPECT_NEAR(AzimuthDegrees(points[k]), rows[k][1], 1e-9) << k;
  }

  run.settings.beginFront = false;
  run.settings.beginLeft = true;
  run.layers = Records(1, 100, 100);
  EXPECT_EQ(run.Arrange(Layout::kEvenly), 1u);
  EXPECT_TRUE(VectorNear(run.Points()[0], {-500, -50, 0}, 1e-9));
}

TEST(FirstLayerLayout, TheFirstLayerSetsTheRadius) {
  struct Case {
    int32_t count;
    int32_t width;
    double radius;
  } cases[] = {{4, 200, 100}, {6, 100, 86.60254037844388}};
  for (const Case& c : cases) {
    LayoutRun run;
    run.settings.radiusSetByFirst = true;
    run.settings.firstLayerCount = c.count;
    // One record more than the first row holds, so the last has to open the next row.
    run.layers = Records(c.count + 1, c.width, 50);
    EXPECT_EQ(run.Arrange(Layout::kByFirstLayer), static_cast<size_t>(c.count + 1));
    const std::vector<Vector3D> points = run.Points();
    for (int k = 0; k < c.count; ++k) {
      EXPECT_NEAR(ToCylindrical(points[k]).radius, c.radius, 1e-9);
      EXPECT_NEAR(AzimuthDegrees(points[k]), 360.0 / c.count * k, 1e-9);
      EXPECT_EQ(points[k].y, -50);
    }
    EXPECT_EQ(points[c.count].y, 0);  // the next row
    // Faces along the radius.
    EXPECT_TRUE(VectorNear(XYZ(std::next(run.layers.begin())->orientation), {0, -360.0 / c.count, 0}, 1e-6));
  }
}

TEST(FirstLayerLayout, DontIntersectLiftsTheNextRowClearOfTheLast) {
  LayoutRun run;
  run.settings.radiusSetByFirst = true;
  run.settings.boxY = 1000;
  run.layers = Records(5, 200, 100);
  run.Arrange(Layout::kByFirstLayer);
  // A box 1000 high starts the first row at -500, and the plain height step of 50 puts the next at
  // -450.
  EXPECT_EQ(run.Points()[4].y, -450);
  run.settings.dontIntersect = true;
  run.Arrange(Layout::kByFirstLayer);
  EXPECT_EQ(run.Points()[0].y, -500);
  // The first row spans -550 to -450, so a row of the same height centred at -450 would cut into
  // it. At -350 it spans -400 to -300 and is clear.
  EXPECT_EQ(run.Points()[4].y, -350);
}

// Settings whose walks would go on for ever end once no further record can be placed.
TEST(LayoutWalks, EndWhenNoFurtherPlaceCanBeFound) {
  // The expected counts follow from where each walk gets stuck: 1 when a zero step keeps offering
  // the taken place, 8 for one full row of 45 degree steps, 4 for one row of the first-layer
  // layout, 0 for a sector without sides. Where nothing is refused, the 20 records themselves end
  // the walk.
  struct Case {
    const char* what;
    Layout layout;
    float longitude, longitudeIncrement, height;
    bool dontIntersect;
    bool sectorWithoutSides;
    bool radiusSetByFirst;
    size_t placed;
  } cases[] = {
      {"refused place that never moves", Layout::kSurface, 0, 0, 50, true, false, false, 1},
      {"same on the equator", Layout::kEquator, 0, 0, 50, true, false, false, 1},
      {"rows at one height after the first is full", Layout::kSurface, 45, 0, 0, true, false, false, 8},
      {"row lift that does not rise", Layout::kByFirstLayer, 45, 0, 0, true, false, true, 4},
      {"empty sector, rows at one height", Layout::kByFirstLayer, 45, 0, 0, false, true, true, 0},
      {"empty sector, rows climbing", Layout::kByFirstLayer, 45, 0, 50, false, true, true, 0},
      {"zero steps that always place", Layout::kSurface, 0, 0, 0, false, false, false, 20},
      {"rows at one height that keep placing", Layout::kSurface, 45, 0, 0, false, false, false, 20},
  };
  for (const Case& c : cases) {
    LayoutRun run;
    run.settings.longitudeMin = run.settings.longitudeMax = c.longitude;
    run.settings.longitudeIncrement = c.longitudeIncrement;
    run.settings.heightMin = run.settings.heightMax = c.height;
    run.settings.dontIntersect = c.dontIntersect;
    run.settings.radiusSetByFirst = c.radiusSetByFirst;
    // A sector with its only side switched off admits no place at any height.
    if (c.sectorWithoutSides) {
      run.settings.sector = true;
      run.settings.sideFront = false;
    }
    run.layers = Records(20, 100, 100);
    EXPECT_EQ(run.Arrange(c.layout), c.placed) << c.what;
  }
}

TEST(LayoutWalks, AFirstStepOfZeroWithAnIncrementMovesOn) {
  LayoutRun run;
  run.settings.longitudeMin = run.settings.longitudeMax = 0;
  run.settings.longitudeIncrement = 10;
  run.settings.dontIntersect = true;
  run.layers = Records(8, 10, 10);
  EXPECT_EQ(run.Arrange(Layout::kSurface), 8u);
  // The step grows by 10 each time, so the gaps are 10, 20, 30 and so on. The first step of 0 hits
  // the taken place and is refused; the increment has to be added all the same, or the walk would
  // stay there.
  const double expected[8] = {0, 10, 30, 60, 100, 150, 210, 280};
  const std::vector<Vector3D> points = run.Points();
  for (size_t k = 0; k < 8; ++k) EXPECT_NEAR(AzimuthDegrees(points[k]), expected[k], 1e-6) << k;
}

TEST(LayoutWalks, TryNoMoreThanTheCandidateLimit) {
  // Steps too small to reach a free place within any useful time.
  LayoutRun run;
  run.settings.longitudeMin = run.settings.longitudeMax = 1e-30f;
  run.settings.dontIntersect = true;
  run.layers = Records(3, 100, 100);
  // Each further candidate still overlaps the first layer, so only that one is placed, and the
  // limit has to end the search.
  EXPECT_EQ(run.Arrange(Layout::kEquator), 1u);
}

TEST(FittingCount, CountsThePlacesTheSurfaceWalkThenFinds) {
  LayoutRun run;
  run.layers = Records(2, 100, 100);
  CylinderLayout layout(run.settings, run.layers, run.regions);
  // The count goes beyond the two records in the list: 8 places in each of 3 rows.
  EXPECT_EQ(layout.CountFittingPositions(), 24);
  EXPECT_TRUE(run.regions.empty());
  // Counting draws random numbers of its own. The next number drawn must equal the first one after
  // a fresh seeding, so a layout started afterwards is not changed by the count.
  const int32_t next = RandomInt();
  SeedRandom(kLayoutSeed);
  EXPECT_EQ(RandomInt(), next);

  // Sizes that collide, with random steps or with rows that end up repeating: the count
  // and the walk over a list that long agree place for place.
  struct Case {
    float longitudeMax, height;
  } cases[] = {{50, 30}, {10, 0}};
  for (const Case& c : cases) {
    LayoutRun mixed;
    mixed.settings.longitudeMin = 10;
    mixed.settings.longitudeMax = c.longitudeMax;
    mixed.settings.heightMin = mixed.settings.heightMax = c.height;
    mixed.settings.dontIntersect = true;
    mixed.layers = {Record(150, 40), Record(60, 20), Record(300, 10)};
    const int32_t count = CylinderLayout(mixed.settings, mixed.layers, mixed.regions).CountFittingPositions();
    // Guards the comparison below: the count has to go past the three records given and reuse
    // their sizes.
    ASSERT_GT(count, 3);
    // A copy, because appending to a list while looping over that same list would not end. The
    // loop adds three records at a time and stops at 1002.
    std::list<LayerRecord> sizes = mixed.layers;
    while (mixed.layers.size() < 1000) {
      for (const LayerRecord& r : sizes) mixed.layers.push_back(r);
    }
    // Arrange seeds the generator again, so the walk meets the same random steps as the count did.
    EXPECT_EQ(mixed.Arrange(Layout::kSurface), static_cast<size_t>(count)) << "height step " << c.height;
  }
}

TEST(FittingCount, StopsAtTheCap) {
  LayoutRun run;
  run.settings.longitudeMin = run.settings.longitudeMax = 0;  // every place the same
  run.layers = Records(2, 100, 100);
  // Overlap is allowed here, so every candidate fits and only the cap can end the count.
  EXPECT_EQ(CylinderLayout(run.settings, run.layers, run.regions).CountFittingPositions(),
            kMaxFittingPositions);
}

TEST(TruncateLayers, CutsToTheFirstRecords) {
  LayoutRun run;
  run.layers = Records(5, 10, 10);
  CylinderLayout layout(run.settings, run.layers, run.regions);
  // A limit beyond the length changes nothing.
  layout.TruncateLayers(7);
  EXPECT_EQ(run.layers.size(), 5u);
  layout.TruncateLayers(2);
  ASSERT_EQ(run.layers.size(), 2u);
  // Layer indexes count from 1, so 2 shows that the first two records were kept and the rest cut
  // from the end.
  EXPECT_EQ(run.layers.back().layerIndex, 2);
  layout.TruncateLayers(0);
  EXPECT_TRUE(run.layers.empty());
}
