// The X, Y and Z rotations (degrees) that turn a layer to face along a horizontal
// direction; inward turns it half round about its Y axis. Shared by the tools that face
// layers outward or inward.
#pragma once

#include "hostapi.h"
#include "vector3d.h"

// direction: horizontal and of unit length, or zero. Writes out.x, out.y, out.z only.
void FacingAngles(const Vector3D& direction, LayerStreamValue& out, bool inward);
