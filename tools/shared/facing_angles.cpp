#include "facing_angles.h"

#include <cmath>

#include "angles.h"
#include "matrix3d.h"

// The camera aim's DirectionToAngles takes the same steps, but this one keeps its own
// bits: its perpendicular is (d x x) x d, computed as two products, its degenerate test
// is on the length of d x x, and it always negates the x rotation and converts by
// 180 / pi. Only the azimuth and the signed angle, which give the same bits, are shared.
void FacingAngles(const Vector3D& d, LayerStreamValue& out, bool inward) {
  const Vector3D xAxis = {1, 0, 0};
  const Vector3D zAxis = {0, 0, 1};
  const double r = std::sqrt(d.x * d.x + d.z * d.z);
  const double phi = r >= kLengthEpsilon ? HorizontalAzimuth(d.x, d.z, r) : 0;
  const Vector3D turnedX = {std::cos(phi), 0, -std::sin(phi)};
  const Vector3D p = Cross(d, turnedX);
  const Vector3D n = Cross(d, xAxis);
  double xa = 0;
  double ya = 0;
  double za = 0;
  if (Length(n) <= kLengthEpsilon) {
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
