// The stepped walk and the random scatter inside the elliptic cylinder.
#include <cmath>
#include <list>
#include <vector>

#include <gtest/gtest.h>

#include "angle_reduction.h"
#include "cylinder_placement.h"
#include "random.h"
#include "test_math.h"

using namespace hoopspread;

namespace {

// Radians per degree, pi/180: the tests state angles in degrees and convert them for std::cos and
// std::sin.
constexpr double kDegrees = 0.017453292519943295;

std::list<LayerRecord> Records(int count) { return std::list<LayerRecord>(count); }

// Copies the coordinates into a vector so that a test can index them by record, which std::list
// does not allow. The stream and w are dropped.
std::vector<Vector3D> Positions(const std::list<LayerRecord>& layers) {
  std::vector<Vector3D> out;
  for (const LayerRecord& r : layers) out.push_back({r.position.x, r.position.y, r.position.z});
  return out;
}

// The dialog's defaults: angle and height steps of 50, distance 360, no increments.
CylinderSteps DefaultSteps() { return {50, 50, 0, 50, 50, 0, 360, 360, 0}; }

// Constant steps: Min = Max, so the draws do not matter.
CylinderSteps Constant(double angle, double height, double distance) {
  // The nine values form three groups, angle, height and distance, each as minimum, maximum and
  // increment. The increments stay 0 here; a test that needs one sets it afterwards.
  return {angle, angle, 0, height, height, 0, distance, distance, 0};
}

}  // namespace

TEST(PlaceStepped, DefaultsWithTwelveLayers) {
  std::list<LayerRecord> layers = Records(12);
  PlaceStepped(layers, {1000, 1000, 1000}, DefaultSteps());
  const std::vector<Vector3D> p = Positions(layers);
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    // The angle is a running sum of 50 degrees per record, so record 2 stands at 100 degrees.
    const double angle = 50 * k * kDegrees;
    // Height goes into y with its sign turned and stops at half the cylinder's height, 500. Record
    // 10 reaches it exactly; record 11 would be at 550 and is held. The depth is negated as well.
    ExpectNear(p[k], {360 * std::cos(angle), -std::fmin(50.0 * k, 500), -360 * std::sin(angle)}, 1e-9);
  }
  // These two are compared exactly: the first record has angle 0 and so the full distance, and a
  // clamped height is the cap itself, with no rounding left over.
  EXPECT_EQ(p[0].x, 360);
  EXPECT_EQ(p[11].y, -500);
}

TEST(PlaceStepped, WritesOnlyThePositionCoordinates) {
  std::list<LayerRecord> layers = Records(2);
  // Its address serves as a recognisable non-null handle value; the test compares it and never
  // reads through it.
  int streamTag = 0;
  for (LayerRecord& r : layers) {
    r.position.stream = reinterpret_cast<StreamHandle>(&streamTag);
    r.position.w = 7;
    r.orientation.x = 33;
    r.scale.x = 80;
  }
  PlaceStepped(layers, {1000, 1000, 1000}, DefaultSteps());
  for (const LayerRecord& r : layers) {
    EXPECT_EQ(r.position.stream, reinterpret_cast<StreamHandle>(&streamTag));
    EXPECT_EQ(r.position.w, 7);
    EXPECT_EQ(r.orientation.x, 33);
    EXPECT_EQ(r.scale.x, 80);
  }
}

// An ellipse of 1000 x 500 (a = 500 along x, b = 250 along the depth), 1000 high.
TEST(PlaceStepped, ClampsToTheEllipseAndTheCaps) {
  const Vector3D size = {1000, 1000, 500};
  struct Case {
    const char* name;
    CylinderSteps steps;
    std::vector<Vector3D> expected;
  } cases[] = {
      {"distance above the radius lands on the surface", Constant(0, 0, 600),
       {{500, -0.0, -0.0}, {500, -0.0, -0.0}, {500, -0.0, -0.0}}},
      {"a negative distance goes to the far side, the first layer unbounded below", Constant(0, 0, -600),
       {{-600, -0.0, 0}, {-500, -0.0, 0}, {-500, -0.0, 0}}},
      {"heights stop at the caps and stay", Constant(0, 300, 100),
       {{100, -0.0, -0.0}, {100, -300, -0.0}, {100, -500, -0.0}, {100, -500, -0.0}}},
      {"heights stop at the lower cap", Constant(0, -400, 100),
       {{100, -0.0, -0.0}, {100, 400, -0.0}, {100, 500, -0.0}}},
      {"at 90 degrees the radius is the depth semi-axis, at 180 the x one", Constant(90, 0, 600),
       {{500, -0.0, -0.0}, {0, -0.0, -250}, {-500, -0.0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected list sets the number of records. For the height step of 300 the four sums 0,
    // 300, 600 and 900 become 0, 300, 500 and 500, then change sign on the way into y.
    std::list<LayerRecord> layers = Records(static_cast<int>(c.expected.size()));
    PlaceStepped(layers, size, c.steps);
    const std::vector<Vector3D> p = Positions(layers);
    for (size_t k = 0; k < p.size(); ++k) ExpectNear(p[k], c.expected[k], 1e-9);
  }
}

TEST(PlaceStepped, IncrementsGrowWithTheRecordIndex) {
  // Angle and height start from steps of 0, so every movement in them comes from the increments,
  // which are multiplied by the record's index.
  CylinderSteps steps = Constant(0, 0, 100);
  steps.angleIncrement = 10;  // steps 10, 20, 30: angles 10, 30, 60
  steps.distanceIncrement = 50;
  steps.heightIncrement = 5;  // steps 5, 10, 15: heights 5, 15, 30
  std::list<LayerRecord> layers = Records(4);
  PlaceStepped(layers, {1000, 1000, 1000}, steps);
  const std::vector<Vector3D> p = Positions(layers);
  const double angles[] = {0, 10, 30, 60};
  const double heights[] = {0, 5, 15, 30};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // Unlike the angle and the height, the distance is not a running sum: it is 100, 150, 200 and
    // 250. All four stay below the semi-axis of 500, so no clamping hides an error.
    const double distance = 100 + 50 * k;
    ExpectNear(p[k], {distance * std::cos(angles[k] * kDegrees), -heights[k], -distance * std::sin(angles[k] * kDegrees)},
               1e-9);
  }
}

// Reference values computed independently from the generator's definition.
TEST(PlaceStepped, DrawsOneValueForTheFirstRecordThenThreeEach) {
  // The reference values belong to this seed, so it must be set right before the placement draws.
  SeedRandom(1);
  std::list<LayerRecord> layers = Records(4);
  PlaceStepped(layers, {1000, 1000, 500}, {10, 20, 0, -10, 30, 0, 100, 200, 0});
  const std::vector<Vector3D> p = Positions(layers);
  // The first record has angle 0 and height 0 and spends its one draw on the distance, 100 + 0.604
  // * 100. From the second record on, angle, height and distance each take a draw, and the height
  // may fall again because its step ranges from -10 to 30.
  ExpectNear(p[0], {160.40239492431283, -0.0, -0.0}, 1e-9);
  ExpectNear(p[1], {195.26010637171558, -16.57586321234703, -34.70956317031943}, 1e-9);
  ExpectNear(p[2], {135.8261402422951, -23.13100015744567, -64.49809227379892}, 1e-9);
  ExpectNear(p[3], {123.28803284402038, -22.238242272287607, -111.99338861733439}, 1e-9);
}

// The angle accumulates without reduction; here it reaches about 7.9e11 radians, where
// the runtime's own sin and cos are off in the sixth digit.
TEST(PlaceStepped, LargeAccumulatedAnglesStayAccurate) {
  std::list<LayerRecord> layers = Records(3000);
  // Record k steps by 1e7 * (1 + k) degrees, which adds up to about 4.5e13 degrees at record 2999.
  // The distance of 1e6 exceeds both semi-axes, so the clamp puts each record on the ellipse
  // itself.
  PlaceStepped(layers, {1000, 1000, 500}, {1e7, 1e7, 1e7, 0, 0, 0, 1e6, 1e6, 0});
  const std::vector<Vector3D> p = Positions(layers);
  ExpectNear(p[2999], {255.99359943321903, -0.0, 214.74826952109802}, 1e-9);
  ExpectNear(p[2998], {-404.16974797682616, -0.0, 147.1791551310416}, 1e-9);
  for (const Vector3D& v : p) {
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
    // On the surface the ellipse equation gives 1. A sine and cosine that did not belong to the
    // same angle would break this even where no reference value is listed.
    ASSERT_NEAR(v.x * v.x / (500.0 * 500) + v.z * v.z / (250.0 * 250), 1, 1e-12);
  }
}

TEST(PlaceRandomly, ReseedsAndFollowsTheReferenceSequence) {
  for (int32_t before : {1, 99}) {
    // Two different earlier states must lead to the same three positions.
    SeedRandom(before);  // whatever came before, the placement reseeds
    std::list<LayerRecord> layers = Records(3);
    PlaceRandomly(layers, {1000, 400, 300}, 12345);
    const std::vector<Vector3D> p = Positions(layers);
    ExpectNear(p[0], {-7.407564188269028, 167.3943530768156, 36.84775621285206}, 1e-9);
    ExpectNear(p[1], {36.8471054000446, 126.6059746965766, 68.24621327206114}, 1e-9);
    ExpectNear(p[2], {-2.3132571425705026, -175.65677389502525, -2.6639666221362637}, 1e-9);
    EXPECT_EQ(RandomUnit(), 0.9060997958295047);  // exactly three draws per record
  }
}

TEST(PlaceRandomly, StaysInsideTheCylinder) {
  const Vector3D size = {1000, 400, 300};
  std::list<LayerRecord> layers = Records(2000);
  PlaceRandomly(layers, size, 20240101);
  for (const Vector3D& v : Positions(layers)) {
    // The semi-axes are half of 1000 and half of 300. The small excess over 1 allows for rounding
    // in the squares, while the heights below are held to the caps exactly.
    ASSERT_LE(v.x * v.x / (500.0 * 500) + v.z * v.z / (150.0 * 150), 1 + 1e-12);
    ASSERT_GE(v.y, -200);
    ASSERT_LE(v.y, 200);
  }
}

TEST(ReduceAngle, MatchesTheTrueSineAndCosine) {
  struct Case {
    double radians, sine, cosine;
  } cases[] = {
      {1e22, -0.8522008497671888, 0.523214785395139},
      {-1e15, -0.8582727931702359, -0.5131937377869703},
      {9.2e18, 0.4468697073437947, 0.8945990524578434},
      {1e300, -0.8178819121159085, -0.5753861119575491},
      {1.7976931348623157e308, 0.004961954789184062, -0.9999876894265599},
      {3.5e11, 0.8554755103319814, 0.5178432689745383},
      {7.0, 0.6569865987187891, 0.7539022543433046},
      {-4.0, 0.7568024953079282, -0.6536436208636119},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radians);
    // Subtracting a multiple of a double's pi would fail for inputs such as 1e22, because the
    // error in pi is multiplied by the number of turns removed.
    const double r = ReduceAngle(c.radians);
    EXPECT_LE(std::fabs(r), 3.141592653589793);
    // Between 0.5 and 1 neighbouring doubles lie about 1.1e-16 apart, so this tolerance lets such
    // a result be off by one step at most.
    EXPECT_NEAR(std::sin(r), c.sine, 2e-16);
    EXPECT_NEAR(std::cos(r), c.cosine, 2e-16);
  }
  // An angle already within -pi to pi, the lower end included, must come back unchanged to the
  // last bit.
  EXPECT_EQ(ReduceAngle(1.5), 1.5);
  EXPECT_EQ(ReduceAngle(-3.141592653589793), -3.141592653589793);
  // NaN is unequal to itself, so EXPECT_EQ could not check that it passes through.
  EXPECT_TRUE(std::isnan(ReduceAngle(NAN)));
}
