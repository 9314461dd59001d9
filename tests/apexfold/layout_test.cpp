/*
 * Tests how layers are placed, turned and scaled inside a pyramid that stands in a box with its
 * apex towards +y. The layer tests build a list of LayerRecord, run a function of the apexfold
 * namespace on it and read positions, orientations or scales back from the same records. The
 * random generator is state shared by the tests and the tested code: a test seeds it, makes the
 * call and compares the next number, which shows how many draws the call took. The stepped walk is
 * checked against short tables and against a plain walk defined here that draws and tests its
 * tries one by one.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <list>
#include <vector>

#include <gtest/gtest.h>

#include "apexfold/pyramid_layout.h"
#include "random.h"

using apexfold::AxisDistance;
using apexfold::Distance;
using apexfold::LayerOrientation;

namespace {

// At height y the cross-section reaches (500 - y) / 2 from the axis in x and z: 500 on the base y
// = -500, 250 at the centre and 0 at the apex y = 500. Expected numbers such as the stop at x =
// 250 follow from this, so another box needs new tables.
const Vector3D kBox{1000, 1000, 1000};

// The scaled size starts equal to the plain size because the scale is 100 percent. A test that
// passes a negative size has to give the scale the same sign itself.
std::list<LayerRecord> Records(int count, int32_t width = 100, int32_t height = 100) {
  std::list<LayerRecord> layers(count);
  for (LayerRecord& r : layers) {
    r.width = r.scaledWidth = width;
    r.height = r.scaledHeight = height;
    r.scale.x = r.scale.y = r.scale.z = 100;
    r.position.w = 7;  // replaced whole by the placement
  }
  return layers;
}

// The axis comes as a pointer to member, so one table of cases can check x in one row and y in the
// next without a branch.
std::vector<double> Column(const std::list<LayerRecord>& layers, double LayerStreamValue::*axis) {
  std::vector<double> values;
  for (const LayerRecord& r : layers) values.push_back(r.position.*axis);
  return values;
}

// Inside the pyramid of kBox, or on its surface up to rounding.
bool InsideOrOnSurface(const Vector3D& p) {
  // A point cut off at a face carries rounding error, and an exact comparison could reject a layer
  // that rightly sits there. The bounds are computed here and not through Pyramid::Contains, so a
  // mistake in that method would not hide itself.
  const double slack = 1e-9;
  const double half = (500 - p.y) / 2;
  return p.y >= -500 - slack && p.y <= 500 + slack && std::fabs(p.x) <= half + slack &&
         std::fabs(p.z) <= half + slack;
}

Vector3D PositionOf(const LayerRecord& r) { return {r.position.x, r.position.y, r.position.z}; }

// Returns the number that follows the given count of draws after seeding. It reseeds the shared
// generator, so callers store their own RandomInt() in a variable first: inside one EXPECT_EQ the
// order of the two arguments is unspecified, and the reseeding could come before the number under
// test is read.
int32_t StateAfter(int32_t seed, int draws) {
  SeedRandom(seed);
  for (int i = 0; i < draws; ++i) RandomInt();
  return RandomInt();
}

}  // namespace

// With min equal to max the random share of a step vanishes, so the tables hold for any seed. The
// increment is multiplied by the index of the layer: steps of 10, 20, 30 up to 60 lead to 210, and
// the next step of 70 would reach 280, so it is cut off at the side x = 250.
TEST(DistributeStepped, SteppedTables) {
  struct Case {
    const char* name;
    Distance distance;
    double LayerStreamValue::*axis;
    int count;
    std::vector<double> expected;
  } cases[] = {
      {"fixed steps of 60 along x", {{60, 60, 0}, {}, {}}, &LayerStreamValue::x, 8,
       {0, 60, 120, 180, 240, 250, 250, 250}},
      {"increments of 10 along x", {{0, 0, 10}, {}, {}}, &LayerStreamValue::x, 9,
       {0, 10, 30, 60, 100, 150, 210, 250, 250}},
      {"steps of 50 up to the apex", {{}, {50, 50, 0}, {}}, &LayerStreamValue::y, 13,
       {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 500, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeedRandom(1);
    std::list<LayerRecord> layers = Records(c.count);
    apexfold::DistributeStepped(layers, Pyramid(kBox), c.distance, {0, 0, 0});
    const std::vector<double> values = Column(layers, c.axis);
    ASSERT_EQ(values.size(), c.expected.size());
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.expected[i], 1e-9) << "layer " << i;
    for (const LayerRecord& r : layers) {
      EXPECT_EQ(r.position.w, 0);
      EXPECT_EQ(r.position.stream, nullptr);
    }
  }
}

TEST(DistributeStepped, StaysInsideOrOnTheSurface) {
  // The settings mix drift, steps far longer than the pyramid and growing increments. In the last
  // one the layer with index 199 steps 5 + 199 * 1 = 204 along x, so even a walk that starts with
  // small steps ends up meeting a face.
  const Distance settings[] = {
      {{-80, 120, 5}, {-40, 90, 0}, {10, 60, -3}},
      {{0, 400, 0}, {0, 400, 0}, {0, 400, 0}},
      {{-1000, 1000, 0}, {-1000, 1000, 0}, {-1000, 1000, 0}},
      {{5, 5, 1}, {-30, 30, 2}, {0, 0, 0}},
  };
  SeedRandom(4242);
  for (const Distance& d : settings) {
    std::list<LayerRecord> layers = Records(200);
    apexfold::DistributeStepped(layers, Pyramid(kBox), d, {0, 0, 0});
    for (const LayerRecord& r : layers) {
      const Vector3D p = PositionOf(r);
      EXPECT_TRUE(InsideOrOnSurface(p)) << p.x << ", " << p.y << ", " << p.z;
    }
  }
}

TEST(DistributeStepped, ConsumesThreeDrawsPerTry) {
  // Steps of 60 along x from 0: four steps inside, one onto the surface (3 draws each),
  // then every further layer spends all 10000 tries of 3 draws.
  std::list<LayerRecord> layers = Records(8);
  SeedRandom(99);
  apexfold::DistributeStepped(layers, Pyramid(kBox), {{60, 60, 0}, {}, {}}, {0, 0, 0});
  const int32_t after = RandomInt();
  // Five layers take one step each, 15 draws, and the last two take 2 * 10000 * 3 = 60000, which
  // makes 60015. A search that gave up early without bringing the generator to the same place
  // would fail here.
  EXPECT_EQ(after, StateAfter(99, 5 * 3 + 2 * apexfold::kStepBackTries * 3));
}

TEST(DistributeStepped, StuckLayersLeaveTheGeneratorWhereEveryTryWould) {
  // Two thousand layers stuck on the surface: the same positions and the same generator
  // state as two thousand times ten thousand tries.
  std::list<LayerRecord> layers = Records(2000);
  SeedRandom(5);
  apexfold::DistributeStepped(layers, Pyramid(kBox), {{0, 0, 0}, {-30, -30, 0}, {0, 0, 0}}, {0, 0, 0});
  int index = 0;
  for (const LayerRecord& r : layers) {
    // Index 16 is at 16 * -30 = -480. The next step would reach -510 and is cut off at the base,
    // where the later layers stay because a further step downwards cannot lead back inside.
    EXPECT_NEAR(r.position.y, index < 17 ? -30.0 * index : -500, 1e-9) << "layer " << index;
    ++index;
  }
  const int32_t after = RandomInt();
  // 16 steps reach y = -480, the 17th stops on the base, the other 1982 layers search.
  EXPECT_EQ(after, StateAfter(5, 17 * 3 + 1982 * apexfold::kStepBackTries * 3));
}

TEST(DistributeStepped, FindsItsWayBackInsideFromTheSurface) {
  // Steps of -100 to 100 along x from x = 240: some leave through the side x = 250, and the
  // next layer then searches for a step back inside.
  std::list<LayerRecord> layers = Records(60);
  SeedRandom(3);
  apexfold::DistributeStepped(layers, Pyramid(kBox), {{-100, 100, 0}, {}, {}}, {240, 0, 0});
  const Pyramid pyramid(kBox);
  int stops = 0, returns = 0;
  // A pointer to the previous record stays valid through the loop because the list is not changed
  // meanwhile.
  const LayerRecord* prev = nullptr;
  for (const LayerRecord& r : layers) {
    EXPECT_TRUE(InsideOrOnSurface(PositionOf(r)));
    // With y and z at 0 the side lies at x = 250. A stop on the opposite side x = -250 is not
    // counted, so both counters are lower bounds.
    const bool onSurface = std::fabs(r.position.x - 250) < 1e-9;
    stops += onSurface;
    // A layer that leaves the surface must have come from a successful search, so it is held to
    // Contains itself and not to the looser check with slack.
    if (prev && std::fabs(prev->position.x - 250) < 1e-9 && !onSurface) {
      EXPECT_TRUE(pyramid.Contains(PositionOf(r)));
      ++returns;
    }
    prev = &r;
  }
  // Without these two checks a seed whose walk never met the side would pass while testing
  // nothing. Another seed or another generator may need a new choice here.
  EXPECT_GT(stops, 0);
  EXPECT_GT(returns, 0);
}

// The distances are not zero, so a draw made before the check for an empty list would show in the
// generator state.
TEST(DistributeStepped, EmptyListDrawsNothing) {
  std::list<LayerRecord> layers;
  SeedRandom(8);
  apexfold::DistributeStepped(layers, Pyramid(kBox), {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {0, 0, 0});
  const int32_t after = RandomInt();
  EXPECT_EQ(after, StateAfter(8, 0));
}

TEST(SkipRandomDraws, MatchesDrawingOneByOne) {
  // A count of 0 must leave the state as it is. The negative seed covers a starting state with the
  // sign bit set.
  for (int count : {0, 1, 2, 3, 29997, 100003}) {
    const int32_t expected = StateAfter(-17, count);
    SeedRandom(-17);
    SkipRandomDraws(count);
    const int32_t after = RandomInt();
    EXPECT_EQ(after, expected) << count;
  }
}

// The fixed values pin the generator, the number and order of the draws and the formula that turns
// them into a point. Swapping two draws would still give points inside the pyramid and pass the
// cross-section test, but not this one. The box is shallower in z than in x, so mixing up those
// two sides shows as well.
TEST(DistributeRandomly, ReferenceSequence) {
  std::list<LayerRecord> layers = Records(3);
  SeedRandom(12345);
  apexfold::DistributeRandomly(layers, {1000, 1000, 600});
  const Vector3D expected[3] = {
      {17.80477646071286, 418.485882692039, -12.417956051853908},
      {60.32848400977974, 316.5149367414415, -4.304075352205217},
      {-127.9073837236283, -439.14193473756313, -271.40121786547473},
  };
  int i = 0;
  for (const LayerRecord& r : layers) {
    EXPECT_DOUBLE_EQ(r.position.x, expected[i].x);
    EXPECT_DOUBLE_EQ(r.position.y, expected[i].y);
    EXPECT_DOUBLE_EQ(r.position.z, expected[i].z);
    EXPECT_EQ(r.position.w, 0);
    ++i;
  }
}

TEST(DistributeRandomly, StaysInTheCrossSection) {
  std::list<LayerRecord> layers = Records(5000);
  SeedRandom(77);
  apexfold::DistributeRandomly(layers, kBox);
  for (const LayerRecord& r : layers) {
    const double y = r.position.y;
    // The range of y is half open: the base plane itself is excluded and the apex is allowed. At
    // the apex the bound on x and z is 0. No slack is given, unlike for the stepped walk.
    EXPECT_GT(y, -500);
    EXPECT_LE(y, 500);
    EXPECT_LE(std::fabs(r.position.x), (500 - y) / 2);
    EXPECT_LE(std::fabs(r.position.z), (500 - y) / 2);
  }
}

TEST(OrientLayers, Modes) {
  LayerStreamValue camera = {};
  camera.stream = reinterpret_cast<StreamHandle>(0x55);
  camera.x = 12, camera.y = 34, camera.z = 56, camera.w = 78;
  struct Case {
    LayerOrientation mode;
    Vector3D expected;
  } cases[] = {
      {LayerOrientation::kKeep, {1, 2, 3}},
      {LayerOrientation::kPlaneXY, {0, 0, 0}},
      {LayerOrientation::kPlaneXZ, {-90, 0, 0}},
      {LayerOrientation::kPlaneYZ, {0, -90, 0}},
      {LayerOrientation::kTowardsCamera, {12, 34, 56}},
  };
  for (const Case& c : cases) {
    std::list<LayerRecord> layers = Records(2);
    // The four starting values differ from one another and from the camera's, so a component that
    // was left alone can be told from one that was written.
    for (LayerRecord& r : layers) r.orientation.x = 1, r.orientation.y = 2, r.orientation.z = 3, r.orientation.w = 4;
    SeedRandom(7);
    apexfold::OrientLayers(layers, c.mode, camera);
    const int32_t after = RandomInt();
    EXPECT_EQ(after, StateAfter(7, 0)) << "only Random draws";
    for (const LayerRecord& r : layers) {
      EXPECT_EQ(r.orientation.x, c.expected.x);
      EXPECT_EQ(r.orientation.y, c.expected.y);
      EXPECT_EQ(r.orientation.z, c.expected.z);
      // Towards Camera takes the whole value; the others keep w.
      EXPECT_EQ(r.orientation.w, c.mode == LayerOrientation::kTowardsCamera ? 78 : 4);
    }
  }
}

// The six numbers come in the order x, y, z of the first layer, then x, y, z of the second.
// Drawing all x values first would give the same set of numbers in other places and fail.
TEST(OrientLayers, RandomDrawsThreePerLayer) {
  std::list<LayerRecord> layers = Records(2);
  SeedRandom(7);
  apexfold::OrientLayers(layers, LayerOrientation::kRandom, {});
  const double expected[6] = {345.67864269018173, 187.0162251032889, 233.80173157900572,
                              324.1854693554342,  263.7746860831976, 45.64736472442746};
  const LayerRecord& a = layers.front();
  const LayerRecord& b = layers.back();
  EXPECT_DOUBLE_EQ(a.orientation.x, expected[0]);
  EXPECT_DOUBLE_EQ(a.orientation.y, expected[1]);
  EXPECT_DOUBLE_EQ(a.orientation.z, expected[2]);
  EXPECT_DOUBLE_EQ(b.orientation.x, expected[3]);
  EXPECT_DOUBLE_EQ(b.orientation.y, expected[4]);
  EXPECT_DOUBLE_EQ(b.orientation.z, expected[5]);
}

TEST(DiagonalFitFactor, ShareInsideTheNearestFacePlane) {
  const Pyramid pyramid(kBox);
  // Short diagonals at the centre reach no plane.
  EXPECT_EQ(apexfold::DiagonalFitFactor(pyramid, {-50, -50, 0}, {50, 50, 0}, std::sqrt(2.0) * 50), 1);
  // The side planes 2x + y = 500 meet the diagonal a third of the way out.
  EXPECT_NEAR(apexfold::DiagonalFitFactor(pyramid, {-500, -500, 0}, {500, 500, 0}, std::sqrt(2.0) * 500), 1.0 / 3,
              1e-12);
  // A centre on the base plane leaves nothing.
  EXPECT_EQ(apexfold::DiagonalFitFactor(pyramid, {-50, -550, 0}, {50, -450, 0}, std::sqrt(2.0) * 50), 0);
}

// At the centre the diagonal of an upright square meets the face at 500 / 3 from the axis, so a
// half-size of 500 gives 1 / 3 and one of 25000 gives 1 / 150. On the base plane nothing fits, and
// the longer side is kept at one pixel: 400 x 100 gets 1 / 400, which leaves a width of 1 and a
// height of 0.25, stored as 0. In the last case 50000 * 50000 is 2.5e9, more than a signed 32-bit
// integer holds.
TEST(ScaleLayersToFit, FitFactors) {
  struct Case {
    const char* name;
    int32_t width, height;
    Vector3D position;
    double factor;
    int32_t scaledWidth, scaledHeight;
  } cases[] = {
      {"small at the centre", 100, 100, {0, 0, 0}, 1, 100, 100},
      {"large at the centre", 1000, 1000, {0, 0, 0}, 1.0 / 3, 333, 333},
      {"on the base plane", 100, 100, {0, -500, 0}, 1.0 / 100, 1, 1},
      {"wide on the base plane", 400, 100, {0, -500, 0}, 1.0 / 400, 1, 0},
      {"mirrored in x", -1000, 1000, {0, 0, 0}, 1.0 / 3, -333, 333},
      {"mirrored in both on the base plane", -100, -100, {0, -500, 0}, 1.0 / 100, -1, -1},
      {"beyond 32-bit squares", 50000, 50000, {0, 0, 0}, 1.0 / 150, 333, 333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::list<LayerRecord> layers = Records(1, c.width, c.height);
    LayerRecord& r = layers.front();
    // A negative scaled size belongs to a negative scale, so the signs are set together. The fit
    // has to work with magnitudes and give both signs back.
    r.scale.x = c.width < 0 ? -100 : 100;
    r.scale.y = c.height < 0 ? -100 : 100;
    r.position.x = c.position.x, r.position.y = c.position.y, r.position.z = c.position.z;
    apexfold::ScaleLayersToFit(layers, Pyramid(kBox));
    EXPECT_NEAR(r.scale.x, (c.width < 0 ? -100 : 100) * c.factor, 1e-9);
    EXPECT_NEAR(r.scale.y, (c.height < 0 ? -100 : 100) * c.factor, 1e-9);
    EXPECT_EQ(r.scale.z, 100);
    EXPECT_EQ(r.scaledWidth, c.scaledWidth);
    EXPECT_EQ(r.scaledHeight, c.scaledHeight);
  }
}

// Diagonals of length 0 or a longer side of 0 would turn the factor into a division by zero. A NaN
// in the scale compares unequal to 100 and fails the test.
TEST(ScaleLayersToFit, LayerWithoutWidthOrHeightKeepsItsScale) {
  for (auto size : {std::make_pair(0, 0), std::make_pair(0, 100), std::make_pair(100, 0)}) {
    std::list<LayerRecord> layers = Records(1, size.first, size.second);
    apexfold::ScaleLayersToFit(layers, Pyramid(kBox));
    const LayerRecord& r = layers.front();
    EXPECT_EQ(r.scale.x, 100);
    EXPECT_EQ(r.scale.y, 100);
    EXPECT_EQ(r.scaledWidth, size.first);
    EXPECT_EQ(r.scaledHeight, size.second);
  }
}

TEST(ScaleLayersToFit, TurnedLayerFitsAlongItsOwnDiagonals) {
  // In the XZ plane at the centre a 1000 x 1000 layer spans the cross-section at y = 0,
  // whose half-size is 250: it shrinks to half.
  std::list<LayerRecord> layers = Records(1, 1000, 1000);
  // Turned by -90 about x the corners lie at y = 0, where the side is met at x = 250, half of 500.
  // Without the turn the result would be a third, as for an upright layer of this size.
  layers.front().orientation.x = -90;
  apexfold::ScaleLayersToFit(layers, Pyramid(kBox));
  EXPECT_NEAR(layers.front().scale.x, 50, 1e-9);
  EXPECT_EQ(layers.front().scaledWidth, 500);
}

namespace {

// The stepped walk as first written: every try of a search back inside drawn and tested.
void SteppedWalkTryingEveryStep(std::list<LayerRecord>& layers, const Pyramid& pyramid, const Distance& d,
                                const Vector3D& start) {
  // The three draws are separate declarators, which fixes their order as x, y, z. The grouping of
  // the sums matters too: floating-point addition is not associative, and the positions are later
  // compared bit by bit, so even a harmless-looking rearrangement here can break the comparison.
  const auto step = [&d](int k) {
    const double ux = RandomUnit(), uy = RandomUnit(), uz = RandomUnit();
    return Vector3D{k * d.x.increment + (d.x.min + ux * (d.x.max - d.x.min)),
                    k * d.y.increment + (d.y.min + uy * (d.y.max - d.y.min)),
                    k * d.z.increment + (d.z.min + uz * (d.z.max - d.z.min))};
  };
  const auto set = [](LayerRecord& r, const Vector3D& p) {
    r.position = {};
    r.position.x = p.x, r.position.y = p.y, r.position.z = p.z;
  };
  if (layers.empty()) return;
  auto record = layers.begin();
  Vector3D p = start;
  set(*record, p);
  // The start may lie outside the pyramid. The first layer is put there all the same, and the
  // second then begins with a search.
  bool inside = pyramid.Contains(p);
  int k = 1;
  for (++record; record != layers.end(); ++record, ++k) {
    const Vector3D prev = p;
    if (inside) {
      p = prev + step(k);
      if (!pyramid.Contains(p)) {
        Vector3D first, second;
        // Exactly one crossing means that the step left through the surface, and the layer stops
        // at that point. For another count the layer stays where the previous one is and the walk
        // still counts as inside, so the next layer takes a normal step.
        if (IntersectSegmentPyramid(pyramid, prev, p, first, second) == 1) {
          p = first;
          inside = false;
        } else {
          p = prev;
        }
      }
    } else {
      bool found = false;
      for (int tries = 0; tries < apexfold::kStepBackTries && !found; ++tries) {
        // Each try starts from prev again and uses the same k, so failed tries do not add up. A
        // success ends the loop, and the generator has then advanced by three draws per try made,
        // not by the full number.
        p = prev + step(k);
        found = pyramid.Contains(p);
      }
      // After a failed search p still holds the last try, a point outside, so it has to be put
      // back to prev.
      if (found) inside = true;
      else p = prev;
    }
    set(*record, p);
  }
}

// Compares representations, not values: 0.0 and -0.0 count as different, while a NaN equals an
// identical NaN. The case with a NaN distance could not pass with ==.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(DistributeStepped, SkippingHopelessSearchesChangesNothing) {
  // Random settings and edge cases; each walk against the one that tries every step: the
  // same bits in every position and the same generator state afterwards.
  struct Case {
    Vector3D box;
    Distance distance;
    Vector3D start;
  };
  std::vector<Case> cases = {
      {kBox, {{-100, 100, 0}, {}, {}}, {240, 0, 0}},
      {kBox, {{10, 100, 5}, {-5, 5, 0}, {0, 0, 0}}, {0, 0, 0}},
      {kBox, {{0, 0, 0}, {-30, -30, 0}, {0, 0, 0}}, {0, 0, 0}},
      {kBox, {{-1, 1, 0}, {-1, 1, 0}, {-1, 1, 0}}, {0, 500, 0}},
      {kBox, {{-1, 1, -0.5}, {-1, 1, 0.5}, {-1, 1, 0}}, {0, -500, 0}},
      {kBox, {{300, 600, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}},
      {kBox, {{1e-7, 2e-7, 0}, {}, {}}, {250, 0, 0}},
      {kBox, {{0, 1e-3, 0}, {}, {}}, {250, 0, 0}},
      {{0, 1000, 1000}, {{-10, 10, 0}, {-10, 10, 0}, {}}, {0, 0, 0}},
      {{1e-9, 1e-9, 1e-9}, {{-1e-9, 1e-9, 0}, {}, {}}, {0, 0, 0}},
      {{-800, 600, 400}, {{-50, 80, 3}, {-60, 20, -2}, {0, 40, 1}}, {0, 0, 0}},
      {kBox, {{-1e300, 1e300, 0}, {}, {}}, {250, 0, 0}},
      {kBox, {{std::nan(""), 1, 0}, {}, {}}, {250, 0, 0}},
  };
  SeedRandom(2027);
  for (int i = 0; i < 80; ++i) {
    const auto uniform = [](double lo, double hi) { return lo + RandomUnit() * (hi - lo); };
    Case c;
    c.box = {uniform(1, 2000), uniform(1, 2000), uniform(1, 2000)};
    // The reach runs from a thousandth of the longest side to one and a half times it, so some
    // walks creep and others leave at the first step.
    const double reach = uniform(0.001, 1.5) * std::max({c.box.x, c.box.y, c.box.z});
    for (AxisDistance* axis : {&c.distance.x, &c.distance.y, &c.distance.z}) {
      axis->min = uniform(-reach, reach);
      // Both limits are drawn independently, so max may be below min, and about a fifth of the
      // axes get a fixed step. Dividing the increment by 20 lets it grow to at most 29 / 20 = 1.45
      // times the reach over 30 layers.
      axis->max = RandomUnit() < 0.2 ? axis->min : uniform(-reach, reach);
      axis->increment = RandomUnit() < 0.5 ? 0 : uniform(-reach, reach) / 20;
    }
    // The start lies anywhere in the box, which includes the corners beside the pyramid, so some
    // walks begin with a search.
    c.start = {uniform(-c.box.x, c.box.x) / 2, uniform(-c.box.y, c.box.y) / 2, uniform(-c.box.z, c.box.z) / 2};
    cases.push_back(c);
  }
  int index = 0;
  for (const Case& c : cases) {
    // The increment happens here, so the seed used below is one higher than the case number in the
    // trace: case 0 runs with seed 1.
    SCOPED_TRACE("case " + std::to_string(index++));
    const Pyramid pyramid(c.box);
    std::list<LayerRecord> expected = Records(30), actual = Records(30);
    SeedRandom(index);
    SteppedWalkTryingEveryStep(expected, pyramid, c.distance, c.start);
    const int32_t expectedState = RandomInt();
    SeedRandom(index);
    apexfold::DistributeStepped(actual, pyramid, c.distance, c.start);
    EXPECT_EQ(RandomInt(), expectedState);
    auto e = expected.begin();
    for (const LayerRecord& a : actual) {
      // A fatal check, because each position builds on the one before and a first difference would
      // repeat in the layers after it.
      ASSERT_TRUE(SameBits(a.position.x, e->position.x) && SameBits(a.position.y, e->position.y) &&
                  SameBits(a.position.z, e->position.z))
          << a.position.x << ", " << a.position.y << ", " << a.position.z << " against " << e->position.x
          << ", " << e->position.y << ", " << e->position.z;
      ++e;
    }
  }
}

// The reachable box is from + k * increment + [min, max] on each axis. With k = 1 and an increment
// of -50, x runs from 210 to 300 and touches the pyramid; with k = 3 and an increment of 20 it
// runs from 300 to 310 and misses it. Beside the apex y is at least 475, where the half-size is
// 12.5, less than the 30 that x has as its minimum. True is a claim that no try can succeed, so
// doubtful cases such as steps within rounding, NaN or huge values must give false.
TEST(StepsCannotReach, OnlyWhereTheReachableBoxClearlyMissesThePyramid) {
  const Pyramid pyramid(kBox);
  struct Case {
    const char* name;
    Distance distance;
    int k;
    Vector3D from;
    bool cannot;
  } cases[] = {
      {"outwards from the side x = 250", {{10, 100, 0}, {}, {}}, 1, {250, 0, 0}, true},
      {"both ways from the side", {{-100, 100, 0}, {}, {}}, 1, {250, 0, 0}, false},
      {"increments carry it back", {{10, 100, -50}, {}, {}}, 1, {250, 0, 0}, false},
      {"increments carry it away", {{-10, 0, 20}, {}, {}}, 3, {250, 0, 0}, true},
      {"below the base", {{-10, 10, 0}, {-20, -1, 0}, {-10, 10, 0}}, 1, {0, -500, 0}, true},
      {"along the base", {{-10, 10, 0}, {0, 0, 0}, {-10, 10, 0}}, 1, {0, -500, 0}, false},
      {"above the apex", {{-10, 10, 0}, {1, 5, 0}, {}}, 1, {0, 500, 0}, true},
      {"within rounding of the side", {{1e-6, 1e-5, 0}, {}, {}}, 1, {250, 0, 0}, false},
      {"beside the apex, outside the slope", {{30, 40, 0}, {-5, 0, 0}, {}}, 1, {0, 480, 0}, true},
      {"no number", {{std::nan(""), 1, 0}, {}, {}}, 1, {250, 0, 0}, false},
      {"beyond single precision", {{1e31, 2e31, 0}, {}, {}}, 1, {250, 0, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(apexfold::StepsCannotReach(pyramid, c.distance, c.k, c.from), c.cannot) << c.name;
  }
  EXPECT_FALSE(apexfold::StepsCannotReach(Pyramid({0, 1000, 1000}), {{10, 20, 0}, {}, {}}, 1, {0, 0, 0}))
      << "a pyramid without width proves nothing";
}
