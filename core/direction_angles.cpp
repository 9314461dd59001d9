// The rotations that turn a layer to face along a direction, by way of the direction's
// spherical coordinates.
#include <cmath>

#include "angles.h"
#include "assistant_dlg.h"
#include "matrix3d.h"

namespace {

// The angle, negated unless the sign product is positive (0 and NaN negate it too).
double Signed(double angle, double signProduct) { return signProduct > 0 ? angle : -angle; }

}  // namespace

Vector3D ToSpherical(const Vector3D& v) {
  const double horizontal2 = v.x * v.x + v.z * v.z;
  const double radius = std::sqrt(horizontal2 + v.y * v.y);
  if (radius < kLengthEpsilon) return {};
  const double inclination = SafeAcos(v.y / radius);
  const double horizontal = std::sqrt(horizontal2);
  double azimuth = 0;
  if (horizontal >= kLengthEpsilon) {
    azimuth = SafeAcos(v.z / horizontal);
    if (v.x < 0) azimuth = kTwoPi - azimuth;
  }
  return {radius, azimuth, inclination};
}

Vector3D DirectionToAngles(const Vector3D& d) {
  const Vector3D xAxis{1, 0, 0};
  const Vector3D zAxis{0, 0, 1};
  const Vector3D spherical = ToSpherical(d);
  const double azimuth = spherical.y;
  const double inclination = spherical.z;
  const Vector3D a{std::cos(azimuth), 0, -std::sin(azimuth)};
  const Vector3D p = Cross(d, a);

  double u = 0;  // about y
  double v = 0;  // about x
  double w = 0;  // about z
  if (std::sqrt(d.y * d.y + d.z * d.z) > kLengthEpsilon) {
    // The x axis made perpendicular to d: d x (x x d).
    Vector3D n{d.y * d.y + d.z * d.z, -d.x * d.y, -d.x * d.z};
    n.Normalize();
    w = Signed(a.AngleTo(n), Dot(Cross(a, n), d));
    const Vector3D t = Matrix3D::Rotation(d, w).Transform(p);
    u = Signed(xAxis.AngleTo(n), Dot(Cross(n, xAxis), t));
    const Vector3D turned = Matrix3D::Rotation(t, u).Transform(d);
    v = zAxis.AngleTo(turned);
  } else {
    // Along the x axis, or zero.
    u = Signed(a.AngleTo(xAxis), Dot(Cross(a, xAxis), p));
  }
  double x = v * kDegreesPerRadian;
  if (inclination < kHalfPi) x = -x;
  return {x, u * kDegreesPerRadian, w * kDegreesPerRadian};
}
