// The layouts on the cylinder's surface: Whole Cylinder and Sector rows, the equator,
// even rows, and the circle whose radius the first layer sets. Each walks the records in
// list order and places them one after another, writing Orientation and Position and
// recording the region each covers; the records it places are always the first ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>

#include "layer_record.h"
#include "layout_settings.h"
#include "occupied_region.h"
#include "repeated_records.h"
#include "vector3d.h"

// The most places the Repeat Layers count finds.
constexpr int32_t kMaxFittingPositions = 100000;
// The most candidate places one walk tries, so that no setting can keep it going for ever.
constexpr int64_t kMaxWalkCandidates = 10000000;
// The seed that makes every layout reproducible.
constexpr int32_t kLayoutSeed = 15021991;

struct LayerSize {
  int32_t width;
  int32_t height;
};

class CylinderLayout {
 public:
  // repeats: Repeat Layers rounds the layout makes itself, each copy only once it
  // reaches it; 0 walks the list as it is. The layout takes the list as it is now: only
  // the layout itself may change it afterwards.
  CylinderLayout(const LayoutSettings& settings, std::list<LayerRecord>& layers,
                 OccupiedRegions& occupiedRegions, int32_t repeats = 0);

  // Each returns the number of records placed.
  size_t ArrangeSurface();
  size_t ArrangeEquator();
  size_t ArrangeEvenly();
  size_t ArrangeByFirstLayer();

  // The number of places the surface walk finds when the records' sizes repeat without
  // end (at most kMaxFittingPositions). The walk stops once `wanted` places are found:
  // no caller needs more, and each further place is tested against every region placed.
  // Leaves the generator seeded and no region recorded, so the walk that follows finds
  // the same places.
  int32_t CountFittingPositions(size_t wanted = kMaxFittingPositions);
  // Cuts the list to its first count records.
  void TruncateLayers(int32_t count);

  // Don't Intersect: whether a layer of the size at p would touch a placed one.
  bool WouldIntersect(const Vector3D& p, LayerSize size, bool heightOnly) const;
  void AddOccupiedRegion(const Vector3D& p, LayerSize size);

 private:
  typedef std::function<LayerSize(size_t)> SizeOf;
  typedef std::function<void(size_t, const Vector3D&)> PlaceAt;

  // The Whole Cylinder walk over count layers, layer k of size sizeOf(k); placeAt(k, p)
  // places layer k at p and records its region.
  size_t WalkSurface(size_t count, const SizeOf& sizeOf, const PlaceAt& placeAt);
  // Writes a record's Orientation (facing along direction) and Position, and its region.
  void Place(LayerRecord& record, const Vector3D& p, const Vector3D& direction);

  const LayoutSettings& settings;
  std::list<LayerRecord>& layers;
  RepeatedRecords records;  // what the layouts walk: the list and the copies to come
  OccupiedRegions& occupiedRegions;
};

// A row is complete once its steps add up to a full turn; the margin absorbs what single
// precision angles leave short of it.
bool RowIsComplete(double angleSum);
