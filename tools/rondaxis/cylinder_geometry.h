// Points, normals and sectors of the elliptic cylinder in the layout frame: x right, y up
// along the axis, z toward the viewer; azimuths in radians from +z (Front) toward +x.
#pragma once

#include "hostapi.h"
#include "layout_settings.h"
#include "vector3d.h"

// What PointOnSurface gives for a degenerate ellipse; never a real place.
extern const Vector3D gInvalidPoint;

struct CylindricalPoint {
  double radius;
  double azimuth;  // [0, 2 pi)
  double height;
};
// A point within kLengthEpsilon of the axis gives (0, 0, 0), its height included.
CylindricalPoint ToCylindrical(const Vector3D& p);

// The direction of growing azimuth at p (unit, horizontal) and the axis direction; on the
// axis the tangent is the zero vector.
void TangentAndUp(const Vector3D& p, Vector3D& tangent, Vector3D& up);

// The corners of an upright layer of size (width, height) centred at p, square to the
// radial direction: start edge top and bottom, end edge bottom and top.
struct LayerCorners {
  Vector3D startTop, startBottom, endBottom, endTop;
};
LayerCorners CornersAt(const Vector3D& p, double width, double height);

// The point at azimuth theta and height y on the circle of the given radius, or on the
// Bounding Box ellipse when radius is below kLengthEpsilon.
Vector3D PointOnSurface(const LayoutSettings& settings, double theta, double y, double radius);

// The outward unit normal of the Bounding Box ellipse at a point on it; zero for
// gInvalidPoint or a degenerate ellipse.
Vector3D SurfaceNormal(const LayoutSettings& settings, const Vector3D& p);

// Maps a layout point to Position: the Cylinder Center added, y and z mirrored.
void ToCompPosition(const LayoutSettings& settings, const Vector3D& p, LayerStreamValue& position);

// Whether the Sector filter lets p through (always, unless Sector is chosen).
bool InActiveSector(const LayoutSettings& settings, const Vector3D& p);
