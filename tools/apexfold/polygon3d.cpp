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
  const Vector3D n = PolygonNormal(polygon, count);
  const Vector3D c = Centroid(polygon, count);
  Vector3D d = b - a;
  d.Normalize();
  const double r = Dot(d, n);
  if (std::fabs(r) < kLengthEpsilon) return false;
  const Vector3D hit = a + d * (Dot(c - a, n) / r);

  // Decide inclusion in the face's own plane coordinates.
  Vector3D u = polygon[1] - polygon[0];
  u.Normalize();
  const Matrix3D toFace = Matrix3D::FromAxes(u, n, c).Inverse();
  std::vector<Point2D> face(count);
  for (int32_t i = 0; i < count; ++i) {
    const Vector3D p = toFace.Transform(polygon[i]);
    face[i] = {static_cast<float>(p.x), static_cast<float>(p.y)};
  }
  const Vector3D h = toFace.Transform(hit);
  if (!PolygonContains(face.data(), count, {static_cast<float>(h.x), static_cast<float>(h.y)})) return false;

  const double length = LengthOrZero(b - a);
  if (LengthOrZero(hit - a) > length || LengthOrZero(hit - b) > length) return false;
  out = hit;
  return true;
}
