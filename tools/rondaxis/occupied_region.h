// The part of the cylinder a placed layer covers, and the Don't Intersect test against
// the layers placed so far.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "cylinder_geometry.h"
#include "vector3d.h"

struct OccupiedRegion {
  double thetaStart;  // azimuth of the edge on the side of decreasing azimuth
  double thetaEnd;    // azimuth of the other edge; below thetaStart when it wraps through 0
  double yLow;
  double yHigh;
};

// Whether p lies in the region (bounds included); heightOnly compares heights alone. A
// range whose ends lie pi or more apart is read as one that wraps through azimuth 0.
bool RegionContains(const OccupiedRegion& region, const Vector3D& p, bool heightOnly);
// The same for a point already in cylindrical coordinates.
bool RegionContains(const OccupiedRegion& region, const CylindricalPoint& c, bool heightOnly);

// The regions placed so far, in the order placed, with an index by lower height so that a
// test for overlap looks only at the regions whose height range can reach the probes.
class OccupiedRegions {
 public:
  OccupiedRegions() = default;
  OccupiedRegions(std::initializer_list<OccupiedRegion> regions);

  void push_back(const OccupiedRegion& region);
  void clear();
  bool empty() const { return regions.empty(); }
  size_t size() const { return regions.size(); }
  std::vector<OccupiedRegion>::const_iterator begin() const { return regions.begin(); }
  std::vector<OccupiedRegion>::const_iterator end() const { return regions.end(); }

  // Whether any region contains one of the probes, as RegionContains decides.
  bool AnyContains(const std::vector<Vector3D>& probes, bool heightOnly) const;
  bool AnyContains(const CylindricalPoint* probes, size_t count, bool heightOnly) const;

 private:
  std::vector<OccupiedRegion> regions;
  // Region positions by yLow. A region whose height range holds no number (NaN bound,
  // yLow above yHigh) contains no point and stays out.
  std::multimap<double, size_t> byLowHeight;
  double largestHeight = 0;  // never below any indexed yHigh - yLow
};

// The region of a layer of the given size centred at p. Mirrored layers (negative sizes)
// cover the same region as unmirrored ones.
OccupiedRegion RegionAt(const Vector3D& p, int32_t width, int32_t height);

// Whether a layer of the given size at p would touch a recorded region: its centre or one
// of its corners lies inside one.
bool OverlapsAny(const OccupiedRegions& regions, const Vector3D& p, int32_t width, int32_t height,
                 bool heightOnly);
