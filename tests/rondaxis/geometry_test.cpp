/*
 * Tests the maths under the layout by calling it directly on hand-built settings and records,
 * without a dialog or host session. The tests share one convention: azimuth 0 is the front at +z,
 * a quarter turn is the right at +x, and y is the height. Surface points lead to normals, and
 * directions of that kind lead to facing angles; occupied regions are built from a point and a
 * layer size. Tests that involve random steps seed the generator, draw the expected numbers, then
 * seed it again with the same value before calling the code.
 */
#include <cmath>
#include <cstdint>
#include <list>

#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "random.h"
#include "rondaxis/cylinder_geometry.h"
#include "shared/facing_angles.h"
#include "shared/layer_scaling.h"
#include "rondaxis/layout_steps.h"
#include "rondaxis/occupied_region.h"

TEST(CylinderGeometry, PointOnSurfaceFollowsTheEllipseOrTheGivenCircle) {
  // The box gives semi-axes of 500 along x and 200 along z. The last argument of PointOnSurface is
  // a radius that replaces the ellipse when it is above zero; with 0 or -5 the ellipse stays in
  // force.
  const LayoutSettings s = Box(1000, 100, 400);
  EXPECT_TRUE(VectorNear(PointOnSurface(s, kPi / 2, 7, 0), {500, 7, 0}, 1e-9));
  EXPECT_TRUE(VectorNear(PointOnSurface(s, 0, -3, 0), {0, -3, 200}, 1e-9));
  EXPECT_TRUE(VectorNear(PointOnSurface(s, kPi / 2, 0, -5), {500, 0, 0}, 1e-9));
  EXPECT_TRUE(VectorNear(PointOnSurface(s, kPi / 2, 0, 0.5), {0.5, 0, 0}, 1e-12));
  EXPECT_TRUE(VectorNear(PointOnSurface(s, kPi, 0, 0.5), {0, 0, -0.5}, 1e-12));
  // A box without width has no ellipse, so the result is the marker point, compared exactly.
  const Vector3D invalid = PointOnSurface(Box(0, 100, 400), 1, 0, 0);
  EXPECT_EQ(invalid.x, gInvalidPoint.x);
  EXPECT_EQ(invalid.z, gInvalidPoint.z);
}

// The azimuth runs from 0 up to a full turn and is not negative: the left side is 3 * pi / 2, not
// -pi / 2.
TEST(CylinderGeometry, ToCylindricalMeasuresAzimuthFromFrontTowardRight) {
  struct Case {
    Vector3D p;
    CylindricalPoint expected;
  } cases[] = {
      {{0, 7, 0}, {0, 0, 0}},  // on the axis even the height is dropped
      {{1, 2, 0}, {1, kPi / 2, 2}},
      {{0, 0, -1}, {1, kPi, 0}},
      {{-1, 0, 0}, {1, 3 * kPi / 2, 0}},
      {{0, 0, 3}, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    const CylindricalPoint got = ToCylindrical(c.p);
    EXPECT_NEAR(got.radius, c.expected.radius, 1e-12);
    EXPECT_NEAR(got.azimuth, c.expected.azimuth, 1e-12);
    EXPECT_EQ(got.height, c.expected.height);
  }
}

TEST(CylinderGeometry, SurfaceNormalPointsOutward) {
  const LayoutSettings s = Box(1000, 100, 400);
  EXPECT_TRUE(VectorNear(SurfaceNormal(s, {500, 0, 0}), {1, 0, 0}, 0));
  EXPECT_TRUE(VectorNear(SurfaceNormal(s, {-500, 0, 0}), {-1, 0, 0}, 0));
  EXPECT_TRUE(VectorNear(SurfaceNormal(s, {0, 0, 200}), {0, 0, 1}, 1e-15));
  EXPECT_TRUE(VectorNear(SurfaceNormal(s, {0, 0, -200}), {0, 0, -1}, 1e-15));
  // Elsewhere along (x / a^2, z / b^2).
  const Vector3D p = PointOnSurface(s, 1.0, 0, 0);
  // This is the gradient of the ellipse equation with a = 500 and b = 200. On an ellipse it
  // differs from the direction of the point itself, except at the ends of the axes.
  Vector3D expected = {p.x / (500.0 * 500.0), 0, p.z / (200.0 * 200.0)};
  expected.Normalize();
  EXPECT_TRUE(VectorNear(SurfaceNormal(s, p), expected, 1e-9));
  // Without a usable point or depth the normal is the zero vector, not NaN. The FacingAngles test
  // below shows that such a direction gives zero angles.
  EXPECT_TRUE(VectorNear(SurfaceNormal(s, gInvalidPoint), {0, 0, 0}, 0));
  EXPECT_TRUE(VectorNear(SurfaceNormal(Box(1000, 100, 0), {0, 0, 200}), {0, 0, 0}, 0));
}

TEST(CylinderGeometry, SurfaceNormalAtTheEndsOfTheXSemiAxisStaysFinite) {
  // Semi-axes of 20000, large enough for tiny offsets to matter in the rounding.
  const LayoutSettings s = Box(40000, 100, 40000);
  // Where 1 - x^2 / a^2 is 0 or, by rounding, negative while z is not yet 0.
  EXPECT_TRUE(VectorNear(SurfaceNormal(s, {20000, 0, 1e-6}), {1, 0, 0}, 0));
  // x lies just beyond the semi-axis, so 1 - x^2 / a^2 is about -1e-10, and a bare square root of
  // it would be NaN.
  EXPECT_TRUE(VectorNear(SurfaceNormal(s, {-20000.000001, 0, -1e-6}), {-1, 0, 0}, 0));
  for (double theta : {kPi / 2, 3 * kPi / 2}) {
    // The cosine of kPi / 2 is not exactly 0 in floating point, so the computed point has a tiny z
    // left. This is how the edge case arises in a real layout.
    const Vector3D n = SurfaceNormal(s, PointOnSurface(s, theta, 0, 0));
    EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.z));
    EXPECT_TRUE(VectorNear(n, {std::sin(theta), 0, 0}, 1e-6));
  }
}

TEST(CylinderGeometry, ToCompPositionAddsTheCentreAndMirrorsYAndZ) {
  LayoutSettings s;
  s.centerX = 10;
  s.centerY = 20;
  s.centerZ = 30;
  LayerStreamValue position = {nullptr, 0, 0, 0, 9};
  // The centre is added before the mirroring, so it is mirrored too: y becomes -(2 + 20) = -22,
  // not 20 - 2. The w of 9 must come through untouched.
  ToCompPosition(s, {1, 2, 3}, position);
  EXPECT_TRUE(VectorNear(XYZ(position), {11, -22, -33}, 0));
  EXPECT_EQ(position.w, 9);
}

TEST(CylinderGeometry, SectorSidesAreClosedHalvesOfTheCircle) {
  struct Case {
    // The columns go round the circle: front, right, back, left. Several ticked sides add up, so
    // front with back admits 135 degrees although the front half alone does not. With no side
    // ticked nothing is inside.
    bool front, right, back, left;
    double degrees;
    bool inside;
  } cases[] = {
      {false, false, false, true, 180, true},  {false, false, false, true, 270, true},
      {false, false, false, true, 0, true},    {false, false, false, true, 90, false},
      {false, false, false, true, 179, false}, {false, true, false, false, 0, true},
      {false, true, false, false, 180, true},  {false, true, false, false, 200, false},
      {true, false, false, false, 90, true},   {true, false, false, false, 135, false},
      {true, false, false, false, 315, true},  {false, false, true, false, 90, true},
      {false, false, true, false, 45, false},  {true, false, true, false, 135, true},
      {false, true, false, true, 45, true},    {false, false, false, false, 45, false},
  };
  for (const Case& c : cases) {
    LayoutSettings s;
    s.sector = true;
    s.sideFront = c.front;
    s.sideRight = c.right;
    s.sideBack = c.back;
    s.sideLeft = c.left;
    const double t = Radians(c.degrees);
    // Points on the axes exactly, so that the borders are met without rounding.
    Vector3D p = {std::sin(t), 0, std::cos(t)};
    if (c.degrees == 0) p = {0, 0, 1};
    if (c.degrees == 90) p = {1, 0, 0};
    if (c.degrees == 180) p = {0, 0, -1};
    if (c.degrees == 270) p = {-1, 0, 0};
    EXPECT_EQ(InActiveSector(s, p), c.inside) << c.degrees << " degrees";
    // With the sector switched off the sides no longer count, even when none is ticked.
    s.sector = false;
    EXPECT_TRUE(InActiveSector(s, p));
  }
}

TEST(OccupiedRegion, RangesThroughZeroWrapAndBoundsAreInside) {
  // The fields are start angle, end angle, low and high. A start greater than the end means the
  // range passes through 0: here from 6.1 up to a full turn and on from 0 to 0.2.
  const OccupiedRegion wrapping = {6.1, 0.2, 10, 20};
  auto at = [](double theta, double y) { return Vector3D{std::sin(theta), y, std::cos(theta)}; };
  EXPECT_TRUE(RegionContains(wrapping, at(6.2, 15), false));
  EXPECT_TRUE(RegionContains(wrapping, at(0.1, 15), false));
  EXPECT_FALSE(RegionContains(wrapping, at(3.0, 15), false));
  // With the last argument true the angle is ignored and only the height decides.
  EXPECT_TRUE(RegionContains(wrapping, at(3.0, 15), true));
  const OccupiedRegion plain = {1, 2, 10, 20};
  EXPECT_TRUE(RegionContains(plain, at(1.5, 10), false));
  EXPECT_TRUE(RegionContains(plain, at(1.5, 20), false));
  EXPECT_FALSE(RegionContains(plain, at(1.5, 20.001), false));
  EXPECT_FALSE(RegionContains(plain, at(2.5, 15), false));
}

TEST(OccupiedRegion, CoversTheLayerAndMirroredLayersAlike) {
  const Vector3D p = {0, 50, 500};  // Front, 500 from the axis
  const OccupiedRegion r = RegionAt(p, 100, 40);
  // Half the width, 50, seen from 500 away spans atan(0.1), about 0.0997 radians to each side. The
  // front lies at 0, so the start wraps to about 6.183. The heights are 50 plus and minus 20.
  EXPECT_NEAR(r.thetaStart, kTwoPi - std::atan2(50, 500), 1e-12);
  EXPECT_NEAR(r.thetaEnd, std::atan2(50, 500), 1e-12);
  EXPECT_DOUBLE_EQ(r.yLow, 30);
  EXPECT_DOUBLE_EQ(r.yHigh, 70);
  EXPECT_TRUE(RegionContains(r, p, false));
  // Mirrored layers have negative sizes. Taken as they are, these would swap the bounds, and the
  // swapped angles would read as a wrapping range.
  const OccupiedRegion mirrored = RegionAt(p, -100, -40);
  EXPECT_EQ(mirrored.thetaStart, r.thetaStart);
  EXPECT_EQ(mirrored.thetaEnd, r.thetaEnd);
  EXPECT_EQ(mirrored.yLow, r.yLow);
  EXPECT_EQ(mirrored.yHigh, r.yHigh);
}

TEST(OccupiedRegion, OverlapIsFoundThroughTheCentreOrACorner) {
  const OccupiedRegions regions = {RegionAt({0, 0, 500}, 100, 100)};
  EXPECT_TRUE(OverlapsAny(regions, {0, 0, 500}, 10, 10, false));
  // Only the corner of the new layer reaches into the placed one.
  EXPECT_TRUE(OverlapsAny(regions, {95, 45, 490.9}, 100, 100, false));
  EXPECT_FALSE(OverlapsAny(regions, {500, 0, 0}, 100, 100, false));
  // A quarter turn away there is no overlap unless angles are ignored; then equal heights are
  // enough, and the next line separates the two by height.
  EXPECT_TRUE(OverlapsAny(regions, {500, 0, 0}, 100, 100, true));
  EXPECT_FALSE(OverlapsAny(regions, {500, 200, 0}, 100, 100, true));
  EXPECT_FALSE(OverlapsAny({}, {0, 0, 500}, 10, 10, false));
}

TEST(LayoutSteps, AngleStepsGrowByTheIncrementAndDrawOnlyForARange) {
  LayoutSettings s;
  s.longitudeMin = 45;
  s.longitudeMax = 45;
  s.longitudeIncrement = 10;
  SeedRandom(77);
  EXPECT_DOUBLE_EQ(NextAngleStep(s, 0, 3), kPi / 4);
  // The increment is added once per step index, and the maximum does not cap it: step 2 gives 45 +
  // 20 = 65 degrees although the maximum is 45.
  EXPECT_NEAR(NextAngleStep(s, 1, 3), kPi / 4 + Radians(10), 1e-15);
  EXPECT_NEAR(NextAngleStep(s, 2, 3), kPi / 4 + Radians(20), 1e-15);
  // With equal limits no random number may be drawn. The number after the three calls must
  // therefore be the first one after seeding, or layouts without a range would shift later draws.
  const int32_t untouched = RandomInt();
  SeedRandom(77);
  EXPECT_EQ(RandomInt(), untouched);

  s.longitudeMin = 0;
  s.longitudeMax = 90;
  s.longitudeIncrement = 0;
  SeedRandom(77);
  // Each step takes one draw, in call order. With an increment of 0 the step index, 5 in the
  // second call, has no influence.
  const double first = RandomUnit();
  const double second = RandomUnit();
  SeedRandom(77);
  EXPECT_NEAR(NextAngleStep(s, 0, 3), first * kPi / 2, 1e-15);
  EXPECT_NEAR(NextAngleStep(s, 5, 3), second * kPi / 2, 1e-15);

  // Distribute Evenly takes precedence over the range: the step is a full turn divided by the
  // count, 7 here.
  s.distributeEvenly = true;
  EXPECT_DOUBLE_EQ(NextAngleStep(s, 4, 7), kTwoPi / 7);
}

TEST(LayoutSteps, HeightStepsGrowByTheIncrement) {
  LayoutSettings s;
  s.heightMin = 50;
  s.heightMax = 50;
  s.heightIncrement = 5;
  EXPECT_EQ(NextHeightStep(s, 0), 50);
  EXPECT_EQ(NextHeightStep(s, 1), 55);
  EXPECT_EQ(NextHeightStep(s, 2), 60);
  s.heightMax = 60;
  SeedRandom(5);
  const double u = RandomUnit();
  SeedRandom(5);
  // The growth of 2 * 5 comes on top of a draw between 50 and 60, so a draw of 0.5 would give 65,
  // above the maximum.
  EXPECT_DOUBLE_EQ(NextHeightStep(s, 2), 10 + (50 + u * 10));
}

TEST(FacingAngles, TurnsTheLayerToFaceAlongTheDirection) {
  // Directions toward the back come out with -180 on X and Z and a Y within 90 degrees. For
  // example (-180, -60, -180) is the same turn as -120 about Y alone. Inward adds 180 to Y without
  // wrapping it, so 60 becomes 240.
  struct Case {
    Vector3D direction;
    bool inward;
    Vector3D degrees;
  } cases[] = {
      {{0, 0, 1}, false, {0, 0, 0}},
      {{0, 0, 1}, true, {0, 180, 0}},
      {{1, 0, 0}, false, {0, -90, 0}},
      {{-1, 0, 0}, false, {0, 90, 0}},
      {{0, 0, -1}, false, {-180, 0, -180}},
      {{-0.7071067811865476, 0, -0.7071067811865476}, false, {-180, 45, -180}},
      {{0.5, 0, 0.8660254037844387}, false, {0, -30, 0}},
      {{0.8660254037844387, 0, -0.5}, false, {-180, -60, -180}},
      {{-0.8660254037844387, 0, 0.5}, false, {0, 60, 0}},
      {{-0.8660254037844387, 0, 0.5}, true, {0, 240, 0}},
      {{0, 0, 0}, false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The start values differ from the expected angles, so the zero direction shows that zeros are
    // written and not skipped. w must keep its 4.
    LayerStreamValue out = {nullptr, 1, 2, 3, 4};
    FacingAngles(c.direction, out, c.inward);
    EXPECT_TRUE(VectorNear(XYZ(out), c.degrees, 1e-6))
        << "direction (" << c.direction.x << ", " << c.direction.z << ")";
    EXPECT_EQ(out.w, 4);
  }
}

TEST(ScaleRecordsTo, GivesEveryLayerTheTargetSize) {
  std::list<LayerRecord> layers = {Record(300, 100), Record(7, 200), Record(-300, 50), Record(100, 0)};
  layers.back().scale.y = 80;
  // z and w get marker values, because only x and y may be scaled.
  for (LayerRecord& r : layers) r.scale.z = 42;
  layers.front().scale.w = 3;
  auto mirrored = std::next(layers.begin(), 2);
  // Size and scale are both negative on this axis, and both the scale and the scaled width are
  // expected to come out positive.
  mirrored->scale.x = -100;
  ScaleRecordsTo(layers, 200);

  const LayerRecord& wide = layers.front();
  // The odd digits are 200 / 300 in single precision. The factor is a float, so comparing with the
  // double quotient would fail.
  EXPECT_DOUBLE_EQ(wide.scale.x, 100 * 0.6666666865348816);
  EXPECT_EQ(wide.scaledWidth, 200);
  EXPECT_DOUBLE_EQ(wide.scale.y, 200);
  EXPECT_EQ(wide.scaledHeight, 200);
  EXPECT_EQ(wide.scale.w, 3);
  const LayerRecord& narrow = *std::next(layers.begin());
  EXPECT_DOUBLE_EQ(narrow.scale.x, 100 * 28.571428298950195);
  // The float factor is slightly below 200 / 7, so 7 times it is just under 200, and the
  // conversion to a whole number cuts it to 199.
  EXPECT_EQ(narrow.scaledWidth, 199);
  EXPECT_DOUBLE_EQ(mirrored->scale.x, 100 * 0.6666666865348816);
  EXPECT_EQ(mirrored->scaledWidth, 200);
  // A zero height has no factor: that axis stays as it was, the other is scaled.
  const LayerRecord& flat = layers.back();
  EXPECT_EQ(flat.scale.y, 80);
  EXPECT_EQ(flat.scaledHeight, 0);
  EXPECT_EQ(flat.scaledWidth, 200);
  for (const LayerRecord& r : layers) EXPECT_EQ(r.scale.z, 42);
}
