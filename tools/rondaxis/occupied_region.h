// The part of the cylinder a placed layer covers, and the Don't Intersect test against
// the layers placed so far.
#pragma once

#include <cstdint>
#include <vector>

#include "vector3d.h"

struct OccupiedRegion {
  double thetaStart;  // azimuth of the edge on the side of decreasing azimuth
  double thetaEnd;    // azimuth of the other edge; below thetaStart when it wraps through 0
  double yLow;
  double yHigh;
};
typedef std::vector<OccupiedRegion> OccupiedRegions;

// The region of a layer of the given size centred at p. Mirrored layers (negative sizes)
// cover the same region as unmirrored ones.
OccupiedRegion RegionAt(const Vector3D& p, int32_t width, int32_t height);

// Whether p lies in the region (bounds included); heightOnly compares heights alone. A
// range whose ends lie pi or more apart is read as one that wraps through azimuth 0.
bool RegionContains(const OccupiedRegion& region, const Vector3D& p, bool heightOnly);

// Whether a layer of the given size at p would touch a recorded region: its centre or one
// of its corners lies inside one.
bool OverlapsAny(const OccupiedRegions& regions, const Vector3D& p, int32_t width, int32_t height,
                 bool heightOnly);
