#include <cmath>

#include <gtest/gtest.h>

#include "apexfold/polygon2d.h"
#include "apexfold/polygon3d.h"
#include "apexfold/pyramid.h"
#include "matrix3d.h"
#include "test_math.h"

namespace {

const Vector3D kBox{1000, 1000, 1000};

}  // namespace

TEST(EdgeCrossing, Codes) {
  struct Case {
    float px, py, x1, y1, x2, y2;
    int32_t code;
  } cases[] = {
      {0, 0, 0, 0, 1, 2, kOnEdge},     // at the lower end
      {-1, 0, 0, 0, 1, 2, kMisses},    // level with the lower end, elsewhere
      {0, 2, 0, 0, 1, 2, kCrosses},    // level with the upper end, left of it
      {1, 2, 0, 0, 1, 2, kOnEdge},     // at the upper end
      {2, 2, 0, 0, 1, 2, kMisses},     // level with the upper end, right of it
      {0, 2, 1, 2, 0, 0, kCrosses},    // the ends given the other way round
      {0, 1, 0, 0, 1, 2, kCrosses},    // the edge passes to the right
      {1, 1, 0, 0, 1, 2, kMisses},     // the edge passes to the left
      {0.5f, 1, 0, 0, 1, 2, kOnEdge},  // on the edge between its ends
      {0, 3, 0, 0, 1, 2, kMisses},     // above the edge
      {0, -1, 0, 0, 1, 2, kMisses},    // below the edge
      {0.5f, 0, 0, 0, 1, 0, kOnEdge},  // on a horizontal edge
      {2, 0, 0, 0, 1, 0, kMisses},     // level with a horizontal edge, beside it
      {NAN, 1, 0, 0, 1, 2, kMisses},
      {0, NAN, 0, 0, 1, 2, kMisses},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EdgeCrossing(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.code)
        << "point (" << c.px << ", " << c.py << ") edge (" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2
        << ")";
  }
}

TEST(PolygonContains, EvenOddWithBoundaryInside) {
  const Point2D square[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  struct Case {
    Point2D point;
    bool inside;
  } cases[] = {
      {{1, 1}, true},  {{0, 0}, true},  {{2, 2}, true},  {{1, 0}, true},   {{0, 1}, true},
      {{2, 1}, true},  {{3, 1}, false}, {{-1, 1}, false}, {{1, 3}, false}, {{1, -0.5f}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PolygonContains(square, 4, c.point), c.inside) << c.point.x << ", " << c.point.y;
  }
}

TEST(PolygonNormal, FollowsVertexOrder) {
  // The sums run from each vertex's predecessor to the vertex: a turn counter-clockwise
  // seen from +z gives -z.
  const Vector3D ccw[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const Vector3D cw[3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  ExpectNear(PolygonNormal(ccw, 3), {0, 0, -1}, 0);
  ExpectNear(PolygonNormal(cw, 3), {0, 0, 1}, 0);
  const Vector3D square[4] = {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}, {5, 0, 0}};
  ExpectNear(PolygonNormal(square, 4), {0, -1, 0}, 0);
}

TEST(PolygonNormal, SliversStillHaveAUnitNormal) {
  const Vector3D sideOfOneMillionth[3] = {{0, 0, 0}, {1e-6, 0, 0}, {0, 1, 0}};
  const Vector3D tiny[3] = {{0, 0, 0}, {1e-7, 0, 0}, {0, 1e-7, 0}};
  for (const Vector3D* triangle : {sideOfOneMillionth, tiny}) {
    const Vector3D n = PolygonNormal(triangle, 3);
    EXPECT_NEAR(Length(n), 1, 1e-15);
    EXPECT_NEAR(n.z, -1, 1e-15);
  }
  const Vector3D collinear[3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
  ExpectNear(PolygonNormal(collinear, 3), {0, 0, 0}, 0);
}

TEST(Centroid, AveragesThePoints) {
  const Vector3D points[4] = {{0, 0, 0}, {2, 0, 0}, {2, 4, 0}, {0, 4, 6}};
  ExpectNear(Centroid(points, 4), {1, 2, 1.5}, 0);
}

TEST(IntersectLinePlane, BothWaysAndParallel) {
  Vector3D out{7, 7, 7};
  ASSERT_TRUE(IntersectLinePlane({0, 0, 0}, {0, 0, 1}, {0, 0, -3}, {0, 0, 1}, out));
  ExpectNear(out, {0, 0, -3}, 0);  // behind the line's origin
  ASSERT_TRUE(IntersectLinePlane({1, 2, 0}, {0, 0, 2}, {0, 0, 4}, {0, 0, -1}, out));
  ExpectNear(out, {1, 2, 4}, 0);
  out = {7, 7, 7};
  EXPECT_FALSE(IntersectLinePlane({0, 0, 0}, {1, 0, 0}, {0, 0, 4}, {0, 0, 1}, out));
  ExpectNear(out, {7, 7, 7}, 0);
}

TEST(MatrixFromAxes, ColumnsAndTranslation) {
  const Vector3D u{1, 0, 0}, v{0, 1, 0}, origin{5, 6, 7};
  const Matrix3D frame = Matrix3D::FromAxes(u, v, origin);
  ExpectNear(frame.Transform({0, 0, 0}), origin, 0);
  ExpectNear(frame.Transform({1, 0, 0}), origin + u, 0);
  ExpectNear(frame.Transform({0, 1, 0}), origin + Cross(v, u), 0);
  ExpectNear(frame.Transform({0, 0, 1}), origin + v, 0);
  EXPECT_EQ(frame.flags, MatrixRigid);
  EXPECT_EQ(Matrix3D::FromAxes(u, v, {0, 0, 0}).flags, MatrixRigid);  // turned: no identity
  EXPECT_EQ(Matrix3D::FromAxes(u, {0, 0, 1}, {0, 0, 0}).flags, MatrixRigid | MatrixIdentity);
}

TEST(IntersectSegmentPolygon, CrossingsOnTheSegmentOnly) {
  const Vector3D square[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  struct Case {
    Vector3D a, b;
    bool crosses;
    Vector3D at;
  } cases[] = {
      {{0.5, 0.5, -1}, {0.5, 0.5, 1}, true, {0.5, 0.5, 0}},
      {{0, 0, 1}, {0, 0, 0}, true, {0, 0, 0}},        // ends on the face
      {{0, 0, 0}, {0, 0, 1}, true, {0, 0, 0}},        // starts on the face
      {{1, 1, 2}, {1, 1, -2}, true, {1, 1, 0}},       // through a corner
      {{0, 0, 2}, {0, 0, 1}, false, {}},              // stops short
      {{0, 0, -1}, {0, 0, -2}, false, {}},            // points away
      {{3, 0, -1}, {3, 0, 1}, false, {}},             // beside the face
      {{-2, 0, 0.5}, {2, 0, 0.5}, false, {}},         // parallel to the plane
      {{-2, 0, 0}, {2, 0, 0}, false, {}},             // in the plane
      {{0, 0, 1}, {0, 0, 1}, false, {}},              // no length
  };
  for (const Case& c : cases) {
    Vector3D out{9, 9, 9};
    EXPECT_EQ(IntersectSegmentPolygon(square, 4, c.a, c.b, out), c.crosses)
        << "(" << c.a.x << ", " << c.a.y << ", " << c.a.z << ") to (" << c.b.x << ", " << c.b.y << ", " << c.b.z << ")";
    if (c.crosses) ExpectNear(out, c.at, 1e-9);
  }
}

TEST(IntersectSegmentPolygon, SlantedTriangle) {
  const Pyramid pyramid(kBox);
  const Vector3D side[3] = {pyramid.vertices[3], pyramid.vertices[4], pyramid.vertices[0]};
  Vector3D out;
  ASSERT_TRUE(IntersectSegmentPolygon(side, 3, {0, 0, 0}, {400, 0, 0}, out));
  ExpectNear(out, {250, 0, 0}, 1e-9);
  EXPECT_FALSE(IntersectSegmentPolygon(side, 3, {0, 0, 0}, {200, 0, 0}, out));
  // The plane is crossed, but outside the face (beyond its base edge).
  EXPECT_FALSE(IntersectSegmentPolygon(side, 3, {0, -600, 0}, {1000, -600, 0}, out));
}

TEST(Pyramid, Vertices) {
  const Pyramid pyramid({100, 200, 300});
  const Vector3D expected[5] = {{0, 100, 0}, {-50, -100, -150}, {-50, -100, 150}, {50, -100, 150}, {50, -100, -150}};
  for (int i = 0; i < 5; ++i) ExpectNear(pyramid.vertices[i], expected[i], 0);
}

TEST(Pyramid, ContainsInteriorAndBoundary) {
  const Pyramid pyramid({1000, 1000, 600});
  struct Case {
    Vector3D point;
    bool inside;
  } cases[] = {
      {{0, 0, 0}, true},
      {{0, 500, 0}, true},        // apex
      {{500, -500, 300}, true},   // base corner
      {{-500, -500, 0}, true},    // base edge
      {{100, -500, -100}, true},  // base
      {{250, 0, 150}, true},      // side edge at mid height
      {{250, 0, 0}, true},        // side face
      {{0, 501, 0}, false},
      {{501, -500, 0}, false},
      {{0, -501, 0}, false},
      {{260, 0, 0}, false},
      {{0, 0, 160}, false},
      {{200, 0, 200}, false},  // within one outline only
      {{NAN, 0, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pyramid.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
  }
  const Pyramid unit({1, 1, 1});
  EXPECT_TRUE(unit.Contains({0, 0, 0}));
  const Pyramid minute({1e-6, 1e-6, 1e-6});
  EXPECT_TRUE(minute.Contains({0, 0, 0}));
}

TEST(Pyramid, ContainsDecidesOnSinglePrecision) {
  const Pyramid pyramid(kBox);
  // Outside in double precision, but the float of 250.000005 is 250: on the face.
  EXPECT_TRUE(pyramid.Contains({250.000005, 0, 0}));
  EXPECT_FALSE(pyramid.Contains({250.0001, 0, 0}));
}

TEST(IntersectSegmentPyramid, Counts) {
  const Pyramid pyramid(kBox);
  Vector3D first{9, 9, 9}, second{9, 9, 9};
  EXPECT_EQ(IntersectSegmentPyramid(pyramid, {0, 0, 0}, {100, 100, 0}, first, second), 0);  // inside
  EXPECT_EQ(IntersectSegmentPyramid(pyramid, {600, 0, 0}, {900, 0, 0}, first, second), 0);  // outside
  ExpectNear(first, {9, 9, 9}, 0);

  EXPECT_EQ(IntersectSegmentPyramid(pyramid, {240, 0, 0}, {300, 0, 0}, first, second), 1);
  ExpectNear(first, {250, 0, 0}, 1e-9);
  ExpectNear(second, {9, 9, 9}, 0);

  EXPECT_EQ(IntersectSegmentPyramid(pyramid, {0, 0, 0}, {0, -800, 0}, first, second), 1);  // the base
  ExpectNear(first, {0, -500, 0}, 1e-9);

  EXPECT_EQ(IntersectSegmentPyramid(pyramid, {-400, 0, 0}, {400, 0, 0}, first, second), 2);  // through
  ExpectNear(first, {-250, 0, 0}, 1e-9);
  ExpectNear(second, {250, 0, 0}, 1e-9);
}

TEST(IntersectSegmentPyramid, ThroughTheApexCountsOnce) {
  const Pyramid pyramid(kBox);
  Vector3D first, second{9, 9, 9};
  EXPECT_EQ(IntersectSegmentPyramid(pyramid, {0, 0, 0}, {0, 700, 0}, first, second), 1);
  ExpectNear(first, {0, 500, 0}, 1e-9);
  ExpectNear(second, {9, 9, 9}, 0);
}
