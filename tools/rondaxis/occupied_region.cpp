#include "occupied_region.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "cylinder_geometry.h"

namespace {

double Magnitude(int32_t size) { return std::fabs(static_cast<double>(size)); }

const double kInfinity = std::numeric_limits<double>::infinity();

// yHigh - yLow rounded up, so that no point of the region lies further above yLow. Equal
// bounds give 0 even when both are the same infinity.
double HeightAbove(const OccupiedRegion& region) {
  if (region.yLow == region.yHigh) return 0;
  return std::nextafter(region.yHigh - region.yLow, kInfinity);
}

}  // namespace

OccupiedRegion RegionAt(const Vector3D& p, int32_t width, int32_t height) {
  const LayerCorners corners = CornersAt(p, Magnitude(width), Magnitude(height));
  return {ToCylindrical(corners.startTop).azimuth, ToCylindrical(corners.endTop).azimuth,
          ToCylindrical(corners.startBottom).height, ToCylindrical(corners.startTop).height};
}

bool RegionContains(const OccupiedRegion& region, const Vector3D& p, bool heightOnly) {
  return RegionContains(region, ToCylindrical(p), heightOnly);
}

bool RegionContains(const OccupiedRegion& region, const CylindricalPoint& c, bool heightOnly) {
  const bool inHeight = region.yLow <= c.height && c.height <= region.yHigh;
  if (heightOnly) return inHeight;
  const bool wraps = !(std::fabs(region.thetaEnd - region.thetaStart) < kPi);
  const bool inAngle = wraps ? (c.azimuth >= region.thetaStart || c.azimuth <= region.thetaEnd)
                             : (region.thetaStart <= c.azimuth && c.azimuth <= region.thetaEnd);
  return inAngle && inHeight;
}

OccupiedRegions::OccupiedRegions(std::initializer_list<OccupiedRegion> list) {
  for (const OccupiedRegion& region : list) push_back(region);
}

void OccupiedRegions::push_back(const OccupiedRegion& region) {
  regions.push_back(region);
  if (!(region.yLow <= region.yHigh)) return;
  byLowHeight.emplace(region.yLow, regions.size() - 1);
  largestHeight = std::fmax(largestHeight, HeightAbove(region));
}

void OccupiedRegions::clear() {
  regions.clear();
  byLowHeight.clear();
  largestHeight = 0;
}

// A region containing a probe at height h has yLow <= h and yLow >= h - largestHeight, so
// only the yLow range spanned by the probes' heights needs testing.
bool OccupiedRegions::AnyContains(const std::vector<Vector3D>& probes, bool heightOnly) const {
  std::vector<CylindricalPoint> at;
  at.reserve(probes.size());
  for (const Vector3D& probe : probes) at.push_back(ToCylindrical(probe));
  return AnyContains(at.data(), at.size(), heightOnly);
}

bool OccupiedRegions::AnyContains(const CylindricalPoint* probes, size_t count, bool heightOnly) const {
  double lowest = kInfinity;
  double highest = -kInfinity;
  for (size_t i = 0; i < count; ++i) {
    const double h = probes[i].height;
    if (std::isnan(h)) continue;  // such a probe lies in no region
    lowest = std::fmin(lowest, h);
    highest = std::fmax(highest, h);
  }
  if (lowest > highest) return false;
  double from = std::nextafter(lowest - largestHeight, -kInfinity);
  if (std::isnan(from)) from = -kInfinity;
  const auto last = byLowHeight.upper_bound(highest);
  for (auto it = byLowHeight.lower_bound(from); it != last; ++it) {
    for (size_t i = 0; i < count; ++i) {
      if (RegionContains(regions[it->second], probes[i], heightOnly)) return true;
    }
  }
  return false;
}

bool OverlapsAny(const OccupiedRegions& regions, const Vector3D& p, int32_t width, int32_t height,
                 bool heightOnly) {
  const LayerCorners k = CornersAt(p, width, height);
  // Each probe's cylindrical place once, not once per region it is tested against.
  const CylindricalPoint probes[] = {ToCylindrical(p), ToCylindrical(k.startTop), ToCylindrical(k.startBottom),
                                     ToCylindrical(k.endBottom), ToCylindrical(k.endTop)};
  return regions.AnyContains(probes, std::size(probes), heightOnly);
}
