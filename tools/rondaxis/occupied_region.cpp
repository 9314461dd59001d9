#include "occupied_region.h"

#include <cmath>

#include "cylinder_geometry.h"

namespace {

double Magnitude(int32_t size) { return std::fabs(static_cast<double>(size)); }

}  // namespace

OccupiedRegion RegionAt(const Vector3D& p, int32_t width, int32_t height) {
  const LayerCorners corners = CornersAt(p, Magnitude(width), Magnitude(height));
  return {ToCylindrical(corners.startTop).azimuth, ToCylindrical(corners.endTop).azimuth,
          ToCylindrical(corners.startBottom).height, ToCylindrical(corners.startTop).height};
}

bool RegionContains(const OccupiedRegion& region, const Vector3D& p, bool heightOnly) {
  const CylindricalPoint c = ToCylindrical(p);
  const bool inHeight = region.yLow <= c.height && c.height <= region.yHigh;
  if (heightOnly) return inHeight;
  const bool wraps = !(std::fabs(region.thetaEnd - region.thetaStart) < kPi);
  const bool inAngle = wraps ? (c.azimuth >= region.thetaStart || c.azimuth <= region.thetaEnd)
                             : (region.thetaStart <= c.azimuth && c.azimuth <= region.thetaEnd);
  return inAngle && inHeight;
}

bool OverlapsAny(const OccupiedRegions& regions, const Vector3D& p, int32_t width, int32_t height,
                 bool heightOnly) {
  const LayerCorners k = CornersAt(p, width, height);
  const Vector3D probes[] = {p, k.startTop, k.startBottom, k.endBottom, k.endTop};
  for (const OccupiedRegion& region : regions) {
    for (const Vector3D& probe : probes) {
      if (RegionContains(region, probe, heightOnly)) return true;
    }
  }
  return false;
}
