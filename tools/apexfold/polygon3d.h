// Planar polygons in space: normal, centroid, and where a line or a segment meets them.
#pragma once

#include <cstdint>

#include "vector3d.h"

// The unit normal of the Newell sums; its sign follows the vertex order. A polygon with
// no area (sums of length 1e-24 or less) gives (0, 0, 0).
Vector3D PolygonNormal(const Vector3D* points, int32_t count);
// The average of the points.
Vector3D Centroid(const Vector3D* points, int32_t count);
// Where the line through origin along direction (both ways) meets the plane through
// planePoint with normal planeNormal. False, out untouched, when they are (nearly) parallel.
bool IntersectLinePlane(const Vector3D& origin, const Vector3D& direction, const Vector3D& planePoint,
                        const Vector3D& planeNormal, Vector3D& out);
// Whether the segment from a to b crosses the planar polygon (boundary included); out is
// the crossing. count is at least 3.
bool IntersectSegmentPolygon(const Vector3D* polygon, int32_t count, const Vector3D& a, const Vector3D& b,
                             Vector3D& out);
