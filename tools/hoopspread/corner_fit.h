// How far a layer's corner may stay from its centre inside the cylinder.
#pragma once

#include "vector3d.h"

namespace hoopspread {

// The fraction of the segment centre-corner that lies before its one crossing with the
// cylinder of size (X, Y, Z); 1 when the segment crosses it twice or not at all, 0 for a
// segment of no length that crosses it.
double CornerFitFactor(const Vector3D& centre, const Vector3D& corner, const Vector3D& size);

}  // namespace hoopspread
