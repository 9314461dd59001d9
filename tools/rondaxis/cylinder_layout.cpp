/*
 * Walks candidate places around the cylinder and gives the records, in list order, the places that
 * pass the tests. Place writes a record's orientation and position and adds its region;
 * WouldIntersect reads those regions, so a result depends on what occupiedRegions holds when a
 * layout starts. Except in ArrangeEvenly, a justPlaced flag forces a step before the next test,
 * because the current place has just been filled. Steps may draw random numbers, so the number and
 * order of step calls decide the layout.
 */
#include "cylinder_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cylinder_geometry.h"
#include "shared/facing_angles.h"
#include "layout_steps.h"
#include "random.h"

namespace {

constexpr double kFullTurnMargin = 1e-6;

LayerSize SizeOfRecord(const LayerRecord& record) { return {record.scaledWidth, record.scaledHeight}; }

// Counts the candidate places a walk tries against kMaxWalkCandidates.
class CandidateBudget {
 public:
  // Counts first and compares after, so exactly kMaxWalkCandidates calls succeed and the next one
  // ends the walk.
  bool Take() { return ++tried <= kMaxWalkCandidates; }

 private:
  int64_t tried = 0;
};

}  // namespace

bool RowIsComplete(double angleSum) { return angleSum > kTwoPi - kFullTurnMargin; }

CylinderLayout::CylinderLayout(const LayoutSettings& settings, std::list<LayerRecord>& layers,
                               OccupiedRegions& occupiedRegions, int32_t repeats)
    : settings(settings), layers(layers), records(layers, repeats), occupiedRegions(occupiedRegions) {}

bool CylinderLayout::WouldIntersect(const Vector3D& p, LayerSize size, bool heightOnly) const {
  // With Don't Intersect off nothing is ever refused, although Place goes on recording regions.
  if (!settings.dontIntersect) return false;
  return OverlapsAny(occupiedRegions, p, size.width, size.height, heightOnly);
}

void CylinderLayout::AddOccupiedRegion(const Vector3D& p, LayerSize size) {
  occupiedRegions.push_back(RegionAt(p, size.width, size.height));
}

// The region is recorded at p in the layout frame, not at the mirrored Position, because later
// candidates are tested in that frame.
void CylinderLayout::Place(LayerRecord& record, const Vector3D& p, const Vector3D& direction) {
  FacingAngles(direction, record.orientation, settings.inward);
  ToCompPosition(settings, p, record.position);
  AddOccupiedRegion(p, SizeOfRecord(record));
}

// A walk ends early only where it provably cannot place again: a refused place that its
// steps cannot move, or a row that placed nothing and whose every following row repeats
// it exactly.
size_t CylinderLayout::WalkSurface(size_t count, const SizeOf& sizeOf, const PlaceAt& placeAt) {
  const double theta0 = settings.StartAzimuth();
  const double top = settings.boxY / 2.0;
  const bool anglesRepeat = AngleStepsRepeat(settings);
  const bool rowsRepeat = RowStepsRepeat(settings) && HeightStepsRepeat(settings);
  double theta = theta0;
  double y = -top;
  double sum = 0;
  int32_t i = 0;
  int32_t j = 0;
  Vector3D p = PointOnSurface(settings, theta, y, 0);
  bool justPlaced = false;
  size_t placed = 0;
  size_t placedBeforeRow = 0;
  CandidateBudget budget;
  while (placed < count) {
    const LayerSize size = sizeOf(placed);
    // The size is that of the next layer to place, so a refused layer is tried again at the
    // following place and the order of the list is kept.
    if (!justPlaced && InActiveSector(settings, p) && !WouldIntersect(p, size, false)) {
      placeAt(placed, p);
      ++placed;
      justPlaced = true;
      // Going back to the loop test here means no further step is drawn once the last layer has
      // its place.
      continue;
    }
    const bool refused = !justPlaced;
    if (!budget.Take()) break;
    const double s = NextAngleStep(settings, i, records.size());
    ++i;
    // Both sums must stay unchanged: a zero step, or one lost in rounding, leaves the same layer
    // at the same refused place for ever.
    if (refused && anglesRepeat && theta + s == theta && sum + s == sum) break;
    theta += s;
    sum += s;
    // With steps of 45 degrees the eighth step completes the row, so places lie at 0 to 315
    // degrees from the start and the start is not tried twice.
    if (RowIsComplete(sum)) {
      const double lifted = y + NextHeightStep(settings, j);
      ++j;
      // A row exactly at the top still counts. With boxY 100 and height steps of 50 the rows lie
      // at -50, 0 and 50, and the lift to 100 ends the walk.
      if (lifted > top) break;
      if (rowsRepeat && lifted == y && placed == placedBeforeRow) break;
      y = lifted;
      sum = 0;
      theta = theta0;
      // The angle increment starts afresh in each row, while j runs on, so a height increment
      // keeps widening the gaps between rows.
      i = 0;
      placedBeforeRow = placed;
    }
    p = PointOnSurface(settings, theta, y, 0);
    justPlaced = false;
  }
  return placed;
}

size_t CylinderLayout::ArrangeSurface() {
  if (settings.IsSectorEmpty()) return 0;
  return WalkSurface(
      records.size(), [&](size_t k) { return SizeOfRecord(records[k]); },
      [&](size_t k, const Vector3D& p) { Place(records[k], p, SurfaceNormal(settings, p)); });
}

int32_t CylinderLayout::CountFittingPositions(size_t wanted) {
  // Copied into a vector because the walk asks for sizes by index; with three layers, place 4
  // takes the size of layer 1.
  std::vector<LayerSize> sizes;
  for (const LayerRecord& record : layers) sizes.push_back(SizeOfRecord(record));
  if (sizes.empty()) return 0;
  SeedRandom(kLayoutSeed);
  occupiedRegions.clear();
  const size_t found = WalkSurface(
      std::min<size_t>(wanted, kMaxFittingPositions), [&](size_t k) { return sizes[k % sizes.size()]; },
      [&](size_t k, const Vector3D& p) { AddOccupiedRegion(p, sizes[k % sizes.size()]); });
  SeedRandom(kLayoutSeed);
  // Regions left from the count would make the real walk refuse the very places just found.
  occupiedRegions.clear();
  return static_cast<int32_t>(found);
}

void CylinderLayout::TruncateLayers(int32_t count) {
  if (count < 0) count = 0;
  // Only ever shortens the list: a larger count changes nothing, and a negative one has become 0
  // and empties it.
  if (static_cast<size_t>(count) < layers.size()) layers.resize(count);
}

// Makes a single turn at height 0 without asking the Sector filter. A record that does not fit
// moves on along the equator, and the places it was refused are not offered to later, smaller
// records.
size_t CylinderLayout::ArrangeEquator() {
  const double theta0 = settings.StartAzimuth();
  const bool anglesRepeat = AngleStepsRepeat(settings);
  double theta = theta0;
  double sum = 0;
  int32_t i = 0;
  Vector3D p = PointOnSurface(settings, theta, 0, 0);
  bool justPlaced = false;
  size_t placed = 0;
  CandidateBudget budget;
  for (size_t k = 0; k < records.size(); ++k) {
    LayerRecord& record = records[k];
    while (justPlaced || WouldIntersect(p, SizeOfRecord(record), false)) {
      const bool refused = !justPlaced;
      if (!budget.Take()) return placed;
      const double s = NextAngleStep(settings, i, records.size());
      if (refused && anglesRepeat && theta + s == theta && sum + s == sum) return placed;
      sum += s;
      // Tested before the next place is computed, since a full turn would lead back to the start.
      if (RowIsComplete(sum)) return placed;
      theta += s;
      ++i;
      p = PointOnSurface(settings, theta, 0, 0);
      justPlaced = false;
    }
    Place(record, p, SurfaceNormal(settings, p));
    ++placed;
    justPlaced = true;
  }
  return placed;
}

// Uses the whole part of the square root of n as the number of rows and gives the remainder to the
// lowest rows. Ten records with boxY 100 make rows of 4, 3 and 3 at heights -50, 0 and 50; a
// single row lies at the bottom edge.
size_t CylinderLayout::ArrangeEvenly() {
  const size_t n = records.size();
  const size_t rows = static_cast<size_t>(std::sqrt(static_cast<double>(n)));
  if (rows == 0) return 0;
  const double theta0 = settings.StartAzimuth();
  const double top = settings.boxY / 2.0;
  const float dy = rows > 1 ? settings.boxY / static_cast<float>(rows - 1) : 0.0f;
  size_t placed = 0;  // also the next record's index
  for (size_t r = 0; r < rows; ++r) {
    const size_t places = n / rows + (r < n % rows ? 1 : 0);
    const double y = r * static_cast<double>(dy) - top;
    const double step = places > 1 ? kTwoPi / places : 0;
    for (size_t k = 0; k < places; ++k) {
      if (placed == n) return placed;
      LayerRecord& record = records[placed];
      const Vector3D p = PointOnSurface(settings, theta0 + k * step, y, 0);
      // The place is given up but the record is not: it tries the next one, so refusals leave the
      // last records unplaced.
      if (WouldIntersect(p, SizeOfRecord(record), false)) continue;
      Place(record, p, SurfaceNormal(settings, p));
      ++placed;
    }
  }
  return placed;
}

size_t CylinderLayout::ArrangeByFirstLayer() {
  if (records.size() == 0 || settings.firstLayerCount < 1) return 0;
  const double a = kTwoPi / settings.firstLayerCount;
  // Half the width over the tangent of half the angle sets the first layer's neighbours edge to
  // edge. Four places and a width of 100 give 50 / tan(45 degrees) = 50, a square seen from above.
  const double radius = (records[0].scaledWidth / 2.0) / std::tan(a / 2);
  const double theta0 = settings.StartAzimuth();
  const double top = settings.boxY / 2.0;
  const bool heightsRepeat = HeightStepsRepeat(settings);
  double theta = theta0;
  double y = -top;
  double sum = 0;
  int32_t j = 0;
  Vector3D p = PointOnSurface(settings, theta, y, radius);
  bool justPlaced = false;
  size_t placed = 0;
  size_t placedBeforeRow = 0;
  CandidateBudget budget;
  for (size_t k = 0; k < records.size(); ++k) {
    LayerRecord& record = records[k];
    while (justPlaced || !InActiveSector(settings, p)) {
      if (!budget.Take()) return placed;
      theta += a;
      sum += a;
      if (RowIsComplete(sum)) {
        const double rowHeight = y;
        // Lift the row until the current layer at the start clears every placed height band.
        while (true) {
          const double lifted = y + NextHeightStep(settings, j);
          ++j;
          // With equal steps that no longer raise y, a failed test here would fail in every
          // further round.
          const bool stuck = heightsRepeat && lifted == y;
          y = lifted;
          p = PointOnSurface(settings, theta0, y, radius);
          if (!WouldIntersect(p, SizeOfRecord(record), true)) break;
          if (stuck || !budget.Take()) return placed;
        }
        if (y > top) return placed;
        if (heightsRepeat && y == rowHeight && placed == placedBeforeRow) return placed;
        sum = 0;
        theta = theta0;
        placedBeforeRow = placed;
      }
      p = PointOnSurface(settings, theta, y, radius);
      justPlaced = false;
    }
    // The places lie on a circle, so the horizontal direction from the axis serves as the normal.
    Vector3D radial = {p.x, 0, p.z};
    radial.Normalize();
    Place(record, p, radial);
    ++placed;
    justPlaced = true;
  }
  return placed;
}
