/*
 * Turns the crossings of a centre-to-corner segment into one share by which a layer can shrink.
 */
#include "corner_fit.h"

#include "segment_cylinder.h"

namespace hoopspread {

double CornerFitFactor(const Vector3D& centre, const Vector3D& corner, const Vector3D& size) {
  Vector3D hits[4];
  if (IntersectSegmentCylinder(centre, corner, size, hits) != 1) return 1;
  const double length = Length(corner - centre);
  if (!(length > kLengthEpsilon)) return 0;
  double inside = Length(hits[0] - centre);
  if (!(inside > kLengthEpsilon)) inside = 0;
  // With the centre at 0, the corner at 200 and the wall at 50, the factor is 0.25.
  return inside / length;
}

}  // namespace hoopspread
