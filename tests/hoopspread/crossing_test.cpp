// Crossings of segments with the closed cylinder, and the corner fit factor built on them.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "corner_fit.h"
#include "segment_cylinder.h"

using namespace hoopspread;

namespace {

const Vector3D kCube = {100, 100, 100};  // a = b = 50, caps at +-50

// Copies only as many points as the returned count reports, so unused slots of the four-element
// buffer never reach a comparison.
std::vector<Vector3D> Crossings(const Vector3D& start, const Vector3D& end, const Vector3D& size = kCube) {
  Vector3D out[4];
  const int32_t count = IntersectSegmentCylinder(start, end, size, out);
  return std::vector<Vector3D>(out, out + count);
}

}  // namespace

// Order matters, as hits are compared index by index. From x = -100 to 100 the segment meets x =
// 50 at fraction 0.75 and x = -50 at 0.25, so the larger fraction is listed first. In the elliptic
// cases the half-axes are 100 along x and 50 along z.
TEST(IntersectSegmentCylinder, ListsCrossingsInKindOrder) {
  struct Case {
    const char* name;
    Vector3D start, end, size;
    std::vector<Vector3D> expected;
  } cases[] = {
      {"out through the side", {0, 0, 0}, {0, 0, 100}, kCube, {{0, 0, 50}}},
      {"out through the top cap", {0, 0, 0}, {0, 100, 0}, kCube, {{0, 50, 0}}},
      {"through both caps, top first", {0, -100, 0}, {0, 100, 0}, kCube, {{0, 50, 0}, {0, -50, 0}}},
      {"through both sides, larger root first", {-100, 0, 0}, {100, 0, 0}, kCube, {{50, 0, 0}, {-50, 0, 0}}},
      {"through the rim: the cap's crossing only", {0, 0, 0}, {100, 100, 0}, kCube, {{50, 50, 0}}},
      {"touching the side", {50, 0, -100}, {50, 0, 100}, kCube, {{50, 0, 0}}},
      {"along the side surface: the end point", {50, 0, 0}, {50, 10, 0}, kCube, {{50, 10, 0}}},
      {"a point on the side surface", {50, 0, 0}, {50, 0, 0}, kCube, {{50, 0, 0}}},
      {"wholly inside", {0, 0, 0}, {10, 20, 30}, kCube, {}},
      {"wholly outside", {200, 0, 0}, {200, 0, 10}, kCube, {}},
      {"an elliptic section", {0, 0, 0}, {0, 0, 100}, {200, 100, 100}, {{0, 0, 50}}},
      {"an elliptic section along x", {0, 0, 0}, {300, 0, 0}, {200, 100, 100}, {{100, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Vector3D> hits = Crossings(c.start, c.end, c.size);
    // A differing count ends the test before the loop can index past the expected list.
    ASSERT_EQ(hits.size(), c.expected.size());
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_NEAR(hits[i].x, c.expected[i].x, 1e-12);
      EXPECT_NEAR(hits[i].y, c.expected[i].y, 1e-12);
      EXPECT_NEAR(hits[i].z, c.expected[i].z, 1e-12);
    }
  }
}

// Comparisons with NaN are false, so a range check written as a rejection would let one through.
// One case spoils x, the other y, the cylinder's axis.
TEST(IntersectSegmentCylinder, NonNumbersCrossNothing) {
  EXPECT_TRUE(Crossings({NAN, 0, 0}, {100, 0, 0}).empty());
  EXPECT_TRUE(Crossings({0, 0, 0}, {0, NAN, 0}).empty());
}

// The factor is the share of the way from centre to corner at which the surface is met: towards
// (100, 50, 0) the side is reached at (50, 25, 0), hence 0.5. With no crossing or with two it is
// 1. A centre already on the surface gives 0, even when the corner coincides with it and there is
// no length to divide by.
TEST(CornerFitFactor, FractionBeforeTheSingleCrossing) {
  struct Case {
    const char* name;
    Vector3D centre, corner;
    double factor;
  } cases[] = {
      {"halfway to the side", {0, 0, 0}, {100, 50, 0}, 0.5},
      {"halfway to the cap", {0, 0, 0}, {0, 100, 0}, 0.5},
      {"inside", {0, 0, 0}, {10, 10, 10}, 1},
      {"two crossings count as fitting", {-100, 0, 0}, {100, 0, 0}, 1},
      {"centre and corner outside", {200, 0, 0}, {300, 0, 0}, 1},
      {"centre on the side surface", {50, 0, 0}, {100, 0, 0}, 0},
      {"no length, on the surface", {50, 0, 0}, {50, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(CornerFitFactor(c.centre, c.corner, kCube), c.factor, 1e-15);
  }
}
