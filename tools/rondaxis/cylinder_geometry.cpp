/*
 * Converts between angle and height on an elliptic cylinder, points around its centre, and comp
 * positions. Points have y along the axis, and azimuth runs from +z towards +x. PointOnSurface
 * yields points that the tangent, corner and normal functions build on, or gInvalidPoint when the
 * box has no usable width or depth.
 */
#include "cylinder_geometry.h"

#include <cmath>

#include "matrix3d.h"

// SurfaceNormal recognises this marker by exact comparison, so it must be passed on unchanged.
const Vector3D gInvalidPoint = {1e20, 1e20, 1e20};

CylindricalPoint ToCylindrical(const Vector3D& p) {
  const double r = std::sqrt(p.x * p.x + p.z * p.z);
  // The axis has no azimuth, so the whole result is zero, height included.
  if (r < kLengthEpsilon) return {0, 0, 0};
  return {r, HorizontalAzimuth(p.x, p.z, r), p.y};
}

void TangentAndUp(const Vector3D& p, Vector3D& tangent, Vector3D& up) {
  up = {0, 1, 0};
  const Vector3D radial = {p.x, 0, p.z};
  if (Length(radial) > kLengthEpsilon) {
    tangent = Matrix3D::Rotation(up, kPi / 2).Transform(radial);
    tangent.Normalize();
  } else {
    // On the axis no sideways direction exists; the near-zero vector makes CornersAt collapse the
    // width.
    tangent = radial;
  }
}

// The corners go round the rectangle about p: top and bottom on the side against the tangent, then
// bottom and top on the other.
LayerCorners CornersAt(const Vector3D& p, double width, double height) {
  Vector3D tangent, up;
  TangentAndUp(p, tangent, up);
  const Vector3D along = tangent * (width * 0.5);
  const Vector3D rise = up * (height * 0.5);
  return {p - along + rise, p - along - rise, p + along - rise, p + along + rise};
}

Vector3D PointOnSurface(const LayoutSettings& settings, double theta, double y, double radius) {
  double a = radius;
  double b = radius;
  // A radius of about zero selects the box's ellipse; a larger one selects a circle.
  if (radius < kLengthEpsilon) {
    a = settings.boxX / 2.0f;
    b = settings.boxZ / 2.0f;
  }
  if (a < kLengthEpsilon || b < kLengthEpsilon) return gInvalidPoint;
  const double s = std::sin(theta);
  const double c = std::cos(theta);
  // k is the true distance at azimuth theta, not an ellipse parameter: boxX = 200 and boxZ = 100
  // give z = 50 at 0 and x = 100 at 90 degrees.
  const double k = std::sqrt(1 / (c * c / (b * b) + s * s / (a * a)));
  return {k * s, y, k * c};
}

Vector3D SurfaceNormal(const LayoutSettings& settings, const Vector3D& p) {
  if (p.x == gInvalidPoint.x && p.y == gInvalidPoint.y && p.z == gInvalidPoint.z) return {};
  const double a = settings.boxX / 2.0f;
  const double b = settings.boxZ / 2.0f;
  if (a < kLengthEpsilon || b < kLengthEpsilon) return {};
  const Vector3D sideways = {p.x > 0 ? 1.0 : -1.0, 0, 0};
  if (std::fabs(p.z) < kLengthEpsilon) return sideways;
  // Near the ends of the x semi-axis the slope formula loses its root: the normal there
  // points along x.
  const double rootArgument = 1 - p.x * p.x / (a * a);
  if (!(rootArgument > 0)) return sideways;
  const double w = std::sqrt(rootArgument);
  // Only the sign of p.z is used; its size follows from x. With a = b = 100 and x = 60, w is 0.8
  // and m 0.75, which normalises to (0.6, 0, 0.8) in front.
  const double m = p.x * b / (a * a * w);
  if (!std::isfinite(m)) return sideways;
  Vector3D normal = {m, 0, p.z > 0 ? 1.0 : -1.0};
  normal.Normalize();
  return Length(normal) > 0 ? normal : sideways;
}

// Comp y and z run against the surface's axes, and the centre is negated with them: centerY = 100
// and p.y = 20 give -120.
void ToCompPosition(const LayoutSettings& settings, const Vector3D& p, LayerStreamValue& position) {
  position.x = settings.centerX + p.x;
  position.y = -settings.centerY - p.y;
  position.z = -settings.centerZ - p.z;
}

bool InActiveSector(const LayoutSettings& settings, const Vector3D& p) {
  if (!settings.sector) return true;
  // Two opposite sides together cover the full circle, so no angle is needed.
  if (settings.sideFront && settings.sideBack) return true;
  if (settings.sideLeft && settings.sideRight) return true;
  const double d = ToCylindrical(p).azimuth * 180 / kPi;
  // Chosen sides add up and share their borders, so 90 degrees is both front and back. Azimuth 0
  // also counts as left, standing in for 360; with no side chosen nothing passes.
  return (settings.sideFront && (d <= 90 || d >= 270)) || (settings.sideBack && d >= 90 && d <= 270) ||
         (settings.sideLeft && (d >= 180 || d < kLengthEpsilon)) || (settings.sideRight && d <= 180);
}
