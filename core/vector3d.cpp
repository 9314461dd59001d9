/*
 * Measures angles between vectors, with arc cosines taken through one clamped helper.
 */
#include "vector3d.h"

#include <cmath>

#include "angles.h"

double Vector3D::AngleTo(const Vector3D& v) const {
  const double g = std::sqrt((v.x * v.x + v.y * v.y + v.z * v.z) * (x * x + y * y + z * z));
  if (g >= -kFloatMinNormal && g <= kFloatMinNormal) return 0;
  const double d = v.x * x + v.y * y + v.z * z;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  return SafeAcos(d / g);
}

double SafeAcos(double x) {
  if (x <= -1) return kPi;
  if (x >= 1) return 0;
  return std::acos(x);
}

double HorizontalAzimuth(double x, double z, double r) {
  const double theta = SafeAcos(z / r);
  // The arc cosine covers half a turn; x = -1, z = 0, r = 1 gives 2 pi - pi/2 = 3 pi/2.
  return x < 0 ? kTwoPi - theta : theta;
}

double SignedAngle(const Vector3D& a, const Vector3D& b, const Vector3D& c) {
  const double angle = a.AngleTo(b);
  return Dot(Cross(a, b), c) > 0 ? angle : -angle;
}
