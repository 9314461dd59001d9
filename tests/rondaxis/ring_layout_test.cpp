/*
 * Runs ArrangeRing on small lists of layer records and checks the closed ring it leaves in their
 * positions, orientations and scales. WithWidths builds the records with a marker position,
 * RingSettings turns on the two settings used for a ring, and Centres reads the result back in
 * layout axes. Expected places come from plain polygon geometry, and further tests cover input for
 * which no ring is made. The line and ellipsoid intersection has a test of its own.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "rondaxis/cylinder_geometry.h"
#include "rondaxis/ring_layout.h"

namespace {

std::list<LayerRecord> WithWidths(const std::vector<int32_t>& widths) {
  std::list<LayerRecord> layers;
  for (int32_t w : widths) {
    layers.push_back(Record(w, 100));
    // The marker 7, 8, 9 lets a test tell a record that was left alone from one that was placed.
    layers.back().position = {nullptr, 7, 8, 9, 0};
  }
  return layers;
}

// Records hold y and z with the opposite sign to the layout, so both are negated here before
// comparing.
std::vector<Vector3D> Centres(const std::list<LayerRecord>& layers) {
  std::vector<Vector3D> centres;
  for (const LayerRecord& r : layers) centres.push_back({r.position.x, -r.position.y, -r.position.z});
  return centres;
}

LayoutSettings RingSettings(float x, float y, float z) {
  LayoutSettings s = Box(x, y, z);
  s.equatorOnly = true;
  s.createRing = true;
  return s;
}

}  // namespace

TEST(IntersectLineEllipsoid, FindsBothPointsOrNone) {
  Vector3D near = {9, 9, 9};
  Vector3D far = {9, 9, 9};
  // With half-axes 1, 1, 2 the line along z through the middle leaves the ellipsoid at z = -2 and
  // z = 2; near is the one met first along the direction.
  EXPECT_EQ(IntersectLineEllipsoid({0, 0, -10}, {0, 0, 1}, {1, 1, 2}, near, far), 2);
  EXPECT_TRUE(VectorNear(near, {0, 0, -2}, 1e-12));
  EXPECT_TRUE(VectorNear(far, {0, 0, 2}, 1e-12));
  // The line x = 1 touches the unit sphere in one point, which still counts as two equal hits.
  EXPECT_EQ(IntersectLineEllipsoid({1, 0, -5}, {0, 0, 1}, {1, 1, 1}, near, far), 2);  // tangent
  EXPECT_TRUE(VectorNear(near, {1, 0, 0}, 1e-12));
  EXPECT_TRUE(VectorNear(far, {1, 0, 0}, 1e-12));
  // Reset, so that the checks after the two misses prove the outputs are not written when the
  // result is 0.
  near = far = {9, 9, 9};
  EXPECT_EQ(IntersectLineEllipsoid({5, 0, 0}, {0, 0, 1}, {1, 1, 1}, near, far), 0);
  EXPECT_EQ(IntersectLineEllipsoid({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, near, far), 0);
  EXPECT_TRUE(VectorNear(near, {9, 9, 9}, 0));
  EXPECT_TRUE(VectorNear(far, {9, 9, 9}, 0));
}

TEST(RingLayout, FourLayersCloseASquareRoundTheFront) {
  std::list<LayerRecord> layers = WithWidths({100, 100, 100, 100});
  ASSERT_EQ(ArrangeRing(RingSettings(1000, 100, 1000), layers), 4u);
  const std::vector<Vector3D> c = Centres(layers);
  EXPECT_TRUE(VectorNear(c[0], {0, 0, 50.002}, 2e-3));
  EXPECT_TRUE(VectorNear(c[1], {50.002, 0, 0.002}, 2e-3));
  EXPECT_TRUE(VectorNear(c[2], {0.004, 0, -50.002}, 2e-3));
  EXPECT_TRUE(VectorNear(c[3], {-49.998, 0, -0.002}, 2e-3));
  // Each ++r below steps one record on, so after the fourth orientation check r stands on the last
  // layer, whose scale is tested next.
  auto r = layers.begin();
  EXPECT_TRUE(VectorNear(XYZ(r->orientation), {0, 0, 0}, 0.01));
  EXPECT_TRUE(VectorNear(XYZ((++r)->orientation), {0, -90, 0}, 0.01));
  // Turning x and z by 180 equals a half turn about y, so the four facings go round in quarter
  // turns: 0, -90, -180, -270.
  EXPECT_TRUE(VectorNear(XYZ((++r)->orientation), {-180, 0, -180}, 0.01));
  EXPECT_TRUE(VectorNear(XYZ((++r)->orientation), {-180, 90, -180}, 0.01));
  // The last layer is stretched to the gap, about 100.007 wide.
  EXPECT_NEAR(r->scale.x, 100.007, 2e-3);
  // The scale is a percentage and keeps the fraction, while the whole-number width stays at 100.
  EXPECT_EQ(r->scaledWidth, 100);
  EXPECT_EQ(r->scale.y, 100);
  EXPECT_EQ(r->scaledHeight, 100);
  EXPECT_EQ(layers.front().scale.x, 100);
}

TEST(RingLayout, EightLayersCloseAnOctagon) {
  std::list<LayerRecord> layers = WithWidths(std::vector<int32_t>(8, 100));
  ASSERT_EQ(ArrangeRing(RingSettings(1000, 100, 1000), layers), 8u);
  const std::vector<Vector3D> c = Centres(layers);
  // A regular octagon with sides of 100 has its side centres 50 / tan(22.5 degrees), about 120.71,
  // from the axis.
  const double apothem = 50 / std::tan(kPi / 8);
  for (size_t k = 0; k < 8; ++k) {
    const double theta = Radians(45.0 * k);
    EXPECT_TRUE(VectorNear(c[k], {apothem * std::sin(theta), 0, apothem * std::cos(theta)}, 0.01)) << k;
  }
}

TEST(RingLayout, BeginningAtTheRightClosesTheSameRing) {
  std::list<LayerRecord> layers = WithWidths({100, 100, 100, 100});
  LayoutSettings s = RingSettings(1000, 100, 1000);
  // With the front start off and no left start chosen the ring begins at the right, then goes on
  // to the back, the left and the front, the same way round as before.
  s.beginFront = false;
  ASSERT_EQ(ArrangeRing(s, layers), 4u);
  const std::vector<Vector3D> c = Centres(layers);
  EXPECT_TRUE(VectorNear(c[0], {50, 0, 0}, 0.01));
  EXPECT_TRUE(VectorNear(c[1], {0, 0, -50}, 0.01));
  EXPECT_TRUE(VectorNear(c[2], {-50, 0, 0}, 0.01));
  EXPECT_TRUE(VectorNear(c[3], {0, 0, 50}, 0.01));
  EXPECT_NEAR(layers.back().scale.x, 100, 0.01);
  EXPECT_EQ(layers.back().scaledWidth, 100);
}

TEST(RingLayout, ShapeComesFromTheBoxRatioAndSizeFromTheWidths) {
  std::list<LayerRecord> base = WithWidths(std::vector<int32_t>(16, 100));
  std::list<LayerRecord> reference = base;
  ArrangeRing(RingSettings(1000, 100, 1000), reference);
  struct Case {
    float x, y, z;
  } same[] = {{1000, 0.1f, 1000}, {1000, 5000, 1000}, {2000, 100, 2000}};
  // The height of the box and its overall size must not matter: 2000 x 2000 has the same ratio as
  // 1000 x 1000, so the centres have to match the reference.
  for (const Case& k : same) {
    std::list<LayerRecord> layers = base;
    ArrangeRing(RingSettings(k.x, k.y, k.z), layers);
    const std::vector<Vector3D> a = Centres(layers);
    const std::vector<Vector3D> b = Centres(reference);
    for (size_t j = 0; j < a.size(); ++j) EXPECT_TRUE(VectorNear(a[j], b[j], 1e-9)) << k.x << " " << k.y;
  }
  std::list<LayerRecord> wide = base;
  ArrangeRing(RingSettings(2000, 100, 1000), wide);
  double maxX = 0;
  double maxZ = 0;
  for (const Vector3D& p : Centres(wide)) {
    maxX = std::fmax(maxX, std::fabs(p.x));
    maxZ = std::fmax(maxZ, std::fabs(p.z));
  }
  // A ring of 16 straight sides only approximates the 2:1 ellipse, hence the wide tolerance.
  EXPECT_NEAR(maxX / maxZ, 2, 0.05);
}

TEST(RingLayout, InwardTurnsEveryLayerHalfRound) {
  std::list<LayerRecord> outward = WithWidths({100, 100, 100});
  std::list<LayerRecord> inward = outward;
  LayoutSettings s = RingSettings(1000, 100, 1000);
  ArrangeRing(s, outward);
  s.inward = true;
  ArrangeRing(s, inward);
  for (auto o = outward.begin(), i = inward.begin(); o != outward.end(); ++o, ++i) {
    // The half turn is added to y as it is, without wrapping: -90 becomes 90, and 90 becomes 270.
    EXPECT_DOUBLE_EQ(i->orientation.y, o->orientation.y + 180);
    EXPECT_EQ(i->orientation.x, o->orientation.x);
  }
}

TEST(RingLayout, PlacesNothingWhenNoRingCanBeMade) {
  struct Case {
    const char* what;
    std::vector<int32_t> widths;
    float x, y, z;
  } cases[] = {
      {"two layers", {100, 100}, 1000, 100, 1000},
      {"a third of the widest beyond the sum", {300, -200, -50}, 1000, 100, 1000},
      {"no width at all", {0, 0, 0}, 1000, 100, 1000},
      {"widths that cancel", {100, -50, -50}, 1000, 100, 1000},
      {"flat box", {100, 100, 100}, 1000, 0, 1000},
  };
  for (const Case& c : cases) {
    std::list<LayerRecord> layers = WithWidths(c.widths);
    EXPECT_EQ(ArrangeRing(RingSettings(c.x, c.y, c.z), layers), 0u) << c.what;
    for (const LayerRecord& r : layers) EXPECT_TRUE(VectorNear(XYZ(r.position), {7, 8, 9}, 0)) << c.what;
  }
}

TEST(RingLayout, ALastLayerWithoutWidthIsLeftUnstretched) {
  std::list<LayerRecord> layers = WithWidths({100, 100, 100, 0});
  // The layer without width still counts as placed. No percentage of 0 can fill the gap, so its
  // scale has to stay at 100 and nothing may turn infinite.
  ASSERT_EQ(ArrangeRing(RingSettings(1000, 100, 1000), layers), 4u);
  for (const LayerRecord& r : layers) {
    EXPECT_TRUE(std::isfinite(r.position.x) && std::isfinite(r.position.z));
    EXPECT_TRUE(std::isfinite(r.orientation.x) && std::isfinite(r.orientation.y));
  }
  EXPECT_EQ(layers.back().scaledWidth, 0);
  EXPECT_EQ(layers.back().scale.x, 100);
}
