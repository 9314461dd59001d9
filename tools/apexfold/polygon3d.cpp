/*
 * Derives a polygon's unit normal and centroid, then finds where a line meets its plane or a
 * segment meets the polygon. PolygonCrossing fixes the plane at construction and adds the flat
 * outline at the first segment not parallel to it. IntersectSegmentPolygon is the one-off route
 * through the same test.
 */
#include "polygon3d.h"

#include <cmath>
#include <vector>

#include "matrix3d.h"
#include "polygon2d.h"

namespace {

// Lengths of at most the tolerance count as zero.
double LengthOrZero(const Vector3D& v) {
  const double length = Length(v);
  return length <= kLengthEpsilon ? 0 : length;
}

}  // namespace

// Each sum is twice the area seen along one axis, signed by vertex order: the square (0,0), (1,0),
// (1,1), (0,1) at z = 0 gives s = (0, 0, -2), so the normal is (0, 0, -1).
Vector3D PolygonNormal(const Vector3D* points, int32_t count) {
  Vector3D s;
  for (int32_t i = 0; i < count; ++i) {
    const Vector3D& prev = points[i > 0 ? i - 1 : count - 1];
    const Vector3D& p = points[i];
    s.x += (p.y - prev.y) * (prev.z + p.z);
    s.y += (p.z - prev.z) * (prev.x + p.x);
    s.z += (p.x - prev.x) * (prev.y + p.y);
  }
  // Lift tiny sums above the normalising threshold, so a sliver still has a direction.
  const double lengthSquared = Dot(s, s);
  // Zero sums take the fixed factor too, so nothing divides by a zero root.
  s = s * (lengthSquared < 1e-12 ? 1e12 : 1 / std::sqrt(lengthSquared));
  s.Normalize();
  return s;
}

Vector3D Centroid(const Vector3D* points, int32_t count) {
  Vector3D sum;
  for (int32_t i = 0; i < count; ++i) sum = sum + points[i];
  return {sum.x / count, sum.y / count, sum.z / count};
}

bool IntersectLinePlane(const Vector3D& origin, const Vector3D& direction, const Vector3D& planePoint,
                        const Vector3D& planeNormal, Vector3D& out) {
  const double g = Dot(planeNormal, direction);
  if (std::fabs(g) < kLengthEpsilon) return false;
  const double t = Dot(planeNormal, planePoint - origin) / g;
  out = origin + direction * t;
  return true;
}

bool IntersectSegmentPolygon(const Vector3D* polygon, int32_t count, const Vector3D& a, const Vector3D& b,
                             Vector3D& out) {
  return PolygonCrossing(polygon, count).Intersect(Segment(a, b), out);
}

// Length is measured on b - a, since the body makes direction unit.
Segment::Segment(const Vector3D& a, const Vector3D& b) : a(a), b(b), direction(b - a), length(LengthOrZero(b - a)) {
  direction.Normalize();
}

PolygonCrossing::PolygonCrossing(const Vector3D* polygon, int32_t count)
    : polygon_(polygon, polygon + count),
      normal_(PolygonNormal(polygon, count)),
      centroid_(Centroid(polygon, count)) {}

void PolygonCrossing::MakeOutline() {
  Vector3D u = polygon_[1] - polygon_[0];
  u.Normalize();
  toFace_ = Matrix3D::FromAxes(u, normal_, centroid_).Inverse();
  outline_.resize(polygon_.size());
  for (size_t i = 0; i < polygon_.size(); ++i) {
    // Only x and y are kept; hits must pass through this same matrix to be comparable.
    const Vector3D p = toFace_.Transform(polygon_[i]);
    outline_[i] = {static_cast<float>(p.x), static_cast<float>(p.y)};
  }
  outlineMade_ = true;
}

bool PolygonCrossing::Intersect(const Segment& segment, Vector3D& out) {
  const Vector3D& a = segment.a;
  const Vector3D& b = segment.b;
  const Vector3D& d = segment.direction;
  const double r = Dot(d, normal_);
  if (std::fabs(r) < kLengthEpsilon) return false;
  const Vector3D hit = a + d * (Dot(centroid_ - a, normal_) / r);

  // Decide inclusion in the face's own plane coordinates.
  if (!outlineMade_) MakeOutline();
  const Vector3D h = toFace_.Transform(hit);
  const int32_t count = static_cast<int32_t>(outline_.size());
  if (!PolygonContains(outline_.data(), count, {static_cast<float>(h.x), static_cast<float>(h.y)})) return false;

  const double length = segment.length;
  // The hit may lie anywhere on the endless line, so both distances are needed: with a at 0, b at
  // 10 and a hit at -3, a is only 3 away but b is 13.
  if (LengthOrZero(hit - a) > length || LengthOrZero(hit - b) > length) return false;
  out = hit;
  return true;
}
