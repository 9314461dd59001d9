/*
 * Compares OverlapsAny, which answers from the index kept by OccupiedRegions, with a brute force
 * scan of the same regions. Random and hand-picked regions are pushed one at a time, and after
 * each push a fixed set of candidates is asked again in both height modes, so an index that goes
 * stale at some size shows at that size. The last test checks that clearing the regions also
 * clears what the index remembers.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "random.h"
#include "rondaxis/cylinder_geometry.h"
#include "rondaxis/occupied_region.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Candidate {
  Vector3D p;
  int32_t width, height;
};

// The test as it is defined: every region against the centre and the four corners.
bool PlainScan(const OccupiedRegions& regions, const Candidate& c, bool heightOnly) {
  const LayerCorners k = CornersAt(c.p, c.width, c.height);
  const Vector3D probes[] = {c.p, k.startTop, k.startBottom, k.endBottom, k.endTop};
  for (const OccupiedRegion& region : regions) {
    // Only these five points are tried, so a region that fits between them counts as no overlap.
    // The indexed test has to give the same answer, not a geometrically better one.
    for (const Vector3D& probe : probes) {
      if (RegionContains(region, probe, heightOnly)) return true;
    }
  }
  return false;
}

double Between(double low, double high) { return low + (high - low) * RandomUnit(); }

// The cast cuts toward zero, and about half the sizes come out negative, so mirrored layers are
// covered as well.
int32_t RandomSize() { return static_cast<int32_t>(Between(-150, 150)); }

Candidate RandomCandidate() {
  const double theta = Between(0, kTwoPi);
  const double radius = Between(450, 550);
  return {{radius * std::sin(theta), Between(-400, 400), radius * std::cos(theta)}, RandomSize(),
          RandomSize()};
}

// The heights 10 and 20 with size 0 land exactly on the bounds of the odd region {1, 2, 10, 20},
// and {0, 25, 0} lies on the axis, where no azimuth is defined.
std::vector<Candidate> EdgeCandidates() {
  return {{{0, 0, 500}, 10, 10},     {{0, kNaN, 500}, 10, 10},  {{kNaN, 0, 500}, 10, 10},
          {{0, kInf, 500}, 10, 10},  {{0, -kInf, 500}, 10, 10}, {{0, 1e300, 500}, 10, 10},
          {{0, 25, 0}, 10, 10},      {{0, 0, -500}, -80, -30},  {{-20, 5, 499}, 0, 0},
          {{500, 0, 0}, 100, 100},   {{0, 20, 500}, 0, 0},      {{0, 10, 500}, 0, 0}};
}

// Checks the indexed test against the plain scan after every region added.
void ExpectSameAsPlainScan(const std::vector<OccupiedRegion>& added) {
  OccupiedRegions regions;
  std::vector<Candidate> candidates = EdgeCandidates();
  // The regions were drawn before this call, so the test's one seed fixes these candidates too and
  // a failure repeats.
  for (int i = 0; i < 200; ++i) candidates.push_back(RandomCandidate());
  for (const OccupiedRegion& region : added) {
    regions.push_back(region);
    for (const Candidate& c : candidates) {
      for (const bool heightOnly : {false, true}) {
        ASSERT_EQ(OverlapsAny(regions, c.p, c.width, c.height, heightOnly),
                  PlainScan(regions, c, heightOnly))
            << "after " << regions.size() << " regions, candidate at (" << c.p.x << ", " << c.p.y
            << ", " << c.p.z << ") size " << c.width << "x" << c.height << " heightOnly "
            << heightOnly;
      }
    }
  }
}

std::vector<OccupiedRegion> RandomRegions(int count) {
  std::vector<OccupiedRegion> regions;
  for (int i = 0; i < count; ++i) {
    const Candidate c = RandomCandidate();
    regions.push_back(RegionAt(c.p, c.width, c.height));
  }
  return regions;
}

}  // namespace

TEST(OccupiedRegionIndex, AgreesWithAPlainScanOverPlacedLayers) {
  SeedRandom(7);
  ExpectSameAsPlainScan(RandomRegions(150));
}

TEST(OccupiedRegionIndex, AgreesWithAPlainScanOverOddRegions) {
  SeedRandom(11);
  std::vector<OccupiedRegion> added = RandomRegions(40);
  const std::vector<OccupiedRegion> odd = {
      {6.1, 0.2, 10, 20},        // wraps through azimuth 0
      {1, 2, 10, 20},            {0, 0, 0, 0},  // a point at the axis's height
      {0.5, 0.4, -5, 5},         // ends less than pi apart, backwards: contains nothing
      {1, 2, kNaN, 20},          {1, 2, 10, kNaN},       {kNaN, 1, 10, 20},
      {1, 2, 30, 10},            // upside down: contains nothing
      {6.0, 0.3, kInf, kInf},    {6.0, 0.3, -kInf, -kInf}, {6.0, 0.3, 1e300, kInf},
      {0, 6.2, -1e308, 1e308},   // height difference overflows
      {2, 3, -kInf, kInf},       // every height, so last: it defeats the index
  };
  added.insert(added.end(), odd.begin(), odd.end());
  // These go in after the region that covers every height, so pushes onto an index already
  // defeated are compared too.
  for (int i = 0; i < 40; ++i) added.push_back(RandomRegions(1).front());
  ExpectSameAsPlainScan(added);
}

TEST(OccupiedRegionIndex, ClearForgetsTheIndexToo) {
  OccupiedRegions regions = {RegionAt({0, 0, 500}, 100, 100), {2, 3, -kInf, kInf}};
  EXPECT_TRUE(OverlapsAny(regions, {0, 0, 500}, 10, 10, true));
  regions.clear();
  EXPECT_TRUE(regions.empty());
  EXPECT_FALSE(OverlapsAny(regions, {0, 0, 500}, 10, 10, true));
  // The new region is far above the candidate at height 0, so a hit there could only come from a
  // height span left over from before the clear.
  regions.push_back(RegionAt({0, 300, 500}, 10, 10));
  EXPECT_FALSE(OverlapsAny(regions, {0, 0, 500}, 10, 10, true));
  EXPECT_TRUE(OverlapsAny(regions, {0, 300, 500}, 10, 10, true));
}
