// The rotations that turn a layer to face along a direction, by way of the direction's
// spherical coordinates.
#include "direction_angles.h"

#include <cmath>

#include "angles.h"
#include "matrix3d.h"

Vector3D ToSpherical(const Vector3D& v) {
  const double horizontal2 = v.x * v.x + v.z * v.z;
  const double radius = std::sqrt(horizontal2 + v.y * v.y);
  if (radius < kLengthEpsilon) return {};
  const double inclination = SafeAcos(v.y / radius);
  const double horizontal = std::sqrt(horizontal2);
  const double azimuth = horizontal >= kLengthEpsilon ? HorizontalAzimuth(v.x, v.z, horizontal) : 0;
  return {radius, azimuth, inclination};
}

// FacingAngles, which turns layers outward or inward, takes the same steps but keeps its
// own bits: here the perpendicular is d x (x x d) written out, the degenerate test is on
// the length of (d.y, d.z), the x rotation is negated only above the horizon and degrees
// come by kDegreesPerRadian. Only the azimuth and the signed angle are shared.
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
    w = SignedAngle(a, n, d);
    const Vector3D t = Matrix3D::Rotation(d, w).Transform(p);
    u = SignedAngle(n, xAxis, t);
    const Vector3D turned = Matrix3D::Rotation(t, u).Transform(d);
    v = zAxis.AngleTo(turned);
  } else {
    // Along the x axis, or zero.
    u = SignedAngle(a, xAxis, p);
  }
  double x = v * kDegreesPerRadian;
  if (inclination < kHalfPi) x = -x;
  return {x, u * kDegreesPerRadian, w * kDegreesPerRadian};
}
