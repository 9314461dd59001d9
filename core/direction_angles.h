// The rotations that turn a layer to face along a direction (the camera aim).
#pragma once

#include "vector3d.h"

// Spherical coordinates (radius, azimuth from +z towards +x in [0, 2 pi], inclination
// from +y in [0, pi]) of a vector.
Vector3D ToSpherical(const Vector3D& v);
// The x, y, z rotations in degrees that turn a layer to face along a direction.
Vector3D DirectionToAngles(const Vector3D& direction);
