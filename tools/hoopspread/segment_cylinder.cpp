/*
 * Writes the segment as start + s * d and solves for s, by a quadratic for the side and by
 * division for the caps. Candidates outside [0, 1] are dropped, then each side hit is checked
 * against the caps and each cap hit against the ellipse.
 */
#include "segment_cylinder.h"

#include <cmath>
#include <initializer_list>

namespace hoopspread {

namespace {

// The parameter of a crossing that does not exist: outside [0, 1].
constexpr double kNoCrossing = 2;

Vector3D PointAt(const Vector3D& start, const Vector3D& direction, double s) {
  return {start.x + s * direction.x, start.y + s * direction.y, start.z + s * direction.z};
}

}  // namespace

int32_t IntersectSegmentCylinder(const Vector3D& start, const Vector3D& end, const Vector3D& size,
                                 Vector3D out[4]) {
  const Vector3D d = end - start;
  const double top = size.y / 2;
  const double bottom = -size.y / 2;

  double sTop = kNoCrossing;
  double sBottom = kNoCrossing;
  // A level segment keeps both cap parameters at kNoCrossing, which the range test rejects.
  if (d.y != 0) {
    sBottom = (bottom - start.y) / d.y;
    sTop = (top - start.y) / d.y;
  }

  const double p = size.x * size.x * 0.25;
  const double q = size.z * size.z * 0.25;
  const double alpha = d.x * d.x / p + d.z * d.z / q;
  const double beta = 2 * (start.x * d.x / p + start.z * d.z / q);
  const double gamma = start.x * start.x / p + start.z * start.z / q - 1;
  double s1 = kNoCrossing;
  double s2 = kNoCrossing;
  // From 0 to x = 200 with size.x = 100, alpha is 16, beta 0 and gamma -1, so s1 = 0.25 (x = 50)
  // and s2 = -0.25 is dropped.
  if (alpha != 0) {
    const double delta = beta * beta - 4 * alpha * gamma;
    if (delta > 0) {
      const double root = std::sqrt(delta);
      s1 = (root - beta) * 0.5 / alpha;
      s2 = (-beta - root) * 0.5 / alpha;
    } else if (delta == 0) {
      // A touching segment has one double root; storing it once avoids counting the point twice.
      s1 = -beta * 0.5 / alpha;
    }
  } else if (beta != 0) {
    s1 = -gamma / beta;
  } else if (gamma == 0) {
    sTop = 1;
    sBottom = kNoCrossing;
  }

  int32_t count = 0;
  for (double s : {s1, s2}) {
    // Written as a negation so that NaN is rejected too.
    if (!(s >= 0 && s <= 1)) continue;
    const Vector3D point = PointAt(start, d, s);
    if (point.y > bottom && point.y < top) out[count++] = point;
  }
  for (double s : {sTop, sBottom}) {
    if (!(s >= 0 && s <= 1)) continue;
    const Vector3D point = PointAt(start, d, s);
    if (point.x * point.x / p + point.z * point.z / q <= 1) out[count++] = point;
  }
  return count;
}

}  // namespace hoopspread
