#include "facing_angles.h"

#include <cmath>

#include "angles.h"
#include "matrix3d.h"

namespace {

constexpr double kEpsilon = 1e-12;

// The angle between a and b, signed by the side of c that a x b falls on.
double SignedAngle(const Vector3D& a, const Vector3D& b, const Vector3D& c) {
  const double angle = a.AngleTo(b);
  return Dot(Cross(a, b), c) > 0 ? angle : -angle;
}

}  // namespace

void FacingAngles(const Vector3D& d, LayerStreamValue& out, bool inward) {
  const Vector3D xAxis = {1, 0, 0};
  const Vector3D zAxis = {0, 0, 1};
  const double r = std::sqrt(d.x * d.x + d.z * d.z);
  double phi = 0;
  if (r >= kEpsilon) {
    phi = SafeAcos(d.z / r);
    if (d.x < 0) phi = kTwoPi - phi;
  }
  const Vector3D turnedX = {std::cos(phi), 0, -std::sin(phi)};
  const Vector3D p = Cross(d, turnedX);
  const Vector3D n = Cross(d, xAxis);
  double xa = 0;
  double ya = 0;
  double za = 0;
  if (Length(n) <= kEpsilon) {
    ya = SignedAngle(turnedX, xAxis, p);
  } else {
    Vector3D u = Cross(n, d);
    u.Normalize();
    za = SignedAngle(turnedX, u, d);
    const Vector3D t = Matrix3D::Rotation(d, za).Transform(p);
    ya = SignedAngle(u, xAxis, t);
    xa = zAxis.AngleTo(Matrix3D::Rotation(t, ya).Transform(d));
  }
  out.x = xa * -180 / kPi;
  out.y = ya * 180 / kPi;
  out.z = za * 180 / kPi;
  if (inward) out.y += 180;
}
