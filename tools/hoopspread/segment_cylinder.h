// Where a segment crosses the surface of a closed elliptic cylinder.
#pragma once

#include <cstdint>

#include "vector3d.h"

namespace hoopspread {

// The crossings of the segment start-end with the closed cylinder centred on the origin
// whose diameters are size.x and size.z and whose caps lie at +-size.y / 2. Fills the
// first count entries of out, in this order of kinds: the side at the larger root, the
// side at the smaller root, the top cap, the bottom cap. A side crossing counts only
// strictly between the caps and a cap crossing only inside the ellipse, rim included, so
// a segment through the rim yields one crossing. A segment that starts in the side
// surface and runs along the axis reports its end point, in the top cap's place.
int32_t IntersectSegmentCylinder(const Vector3D& start, const Vector3D& end, const Vector3D& size,
                                 Vector3D out[4]);

}  // namespace hoopspread
