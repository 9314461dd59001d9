// Planar polygons in space: normal, centroid, and where a line or a segment meets them.
#pragma once

#include <cstdint>
#include <vector>

#include "matrix3d.h"
#include "polygon2d.h"
#include "vector3d.h"

// The unit normal of the Newell sums; its sign follows the vertex order. A polygon with
// no area (sums of length 1e-24 or less) gives (0, 0, 0).
Vector3D PolygonNormal(const Vector3D* points, int32_t count);
// The average of the points.
Vector3D Centroid(const Vector3D* points, int32_t count);
// Where the line through origin along direction (both ways) meets the plane through
// planePoint with normal planeNormal. False, out untouched, when they are (nearly) parallel.
bool IntersectLinePlane(const Vector3D& origin, const Vector3D& direction, const Vector3D& planePoint,
                        const Vector3D& planeNormal, Vector3D& out);
// Whether the segment from a to b crosses the planar polygon (boundary included); out is
// the crossing. count is at least 3.
bool IntersectSegmentPolygon(const Vector3D* polygon, int32_t count, const Vector3D& a, const Vector3D& b,
                             Vector3D& out);

// A segment from a to b with what every polygon's test needs of it, worked out once.
struct Segment {
  Segment(const Vector3D& a, const Vector3D& b);
  Vector3D a;
  Vector3D b;
  Vector3D direction;  // unit, from a to b
  double length;       // 0 at or below the length tolerance
};

// The same test against one polygon many times: its plane, and its outline in the
// plane's own coordinates (made at the first test that reaches the plane), are worked
// out once and kept.
class PolygonCrossing {
 public:
  PolygonCrossing(const Vector3D* polygon, int32_t count);
  bool Intersect(const Segment& segment, Vector3D& out);

 private:
  void MakeOutline();

  std::vector<Vector3D> polygon_;
  Vector3D normal_;
  Vector3D centroid_;
  bool outlineMade_ = false;
  Matrix3D toFace_;
  std::vector<Point2D> outline_;
};
