/*
 * Checks how layers are spread over a cylinder: which layout the settings choose, which records
 * are kept, and how many copies are made when layers repeat. Most tests fill an Arrangement with
 * settings and records, run LayOutLayers once, and compare the list it has changed in place.
 * Copies can come from the layout itself or from a callback, which the tests only count. Some
 * layouts draw random numbers, so the tests also compare the generator's state and repeat a run
 * after different seeds.
 */
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "layer_order.h"
#include "layout_test_support.h"
#include "random.h"
#include "rondaxis/arrange_layers.h"
#include "rondaxis/cylinder_layout.h"

namespace {

// The input and output of one LayOutLayers call. Run changes layers and may fill regions, so each
// run in these tests starts from a new Arrangement.
struct Arrangement {
  LayoutSettings settings;
  std::list<LayerRecord> layers;
  OccupiedRegions regions;
  // How often the layout asked its caller to expand the repeats. The callback makes no copies
  // here, so a layout that relies on it goes on with the original records alone.
  int expansions = 0;

  void Run() {
    LayOutLayers(settings, layers, regions, [this] { ++expansions; });
  }
};

}  // namespace

// The table fixes the precedence. With Distribute Evenly on, the radius set by the first layer is
// ignored: the same flag gives kEvenly, or kEquator with Equator Only. With it off, the first
// layer's radius wins even over Equator Only with a ring. Create Ring alone changes nothing.
TEST(ChooseLayout, FirstMatchingRuleWins) {
  struct Case {
    bool distributeEvenly, radiusSetByFirst, equatorOnly, createRing, sector;
    LayoutKind expected;
  } cases[] = {
      {false, false, false, false, false, LayoutKind::kSurface},
      {false, false, false, false, true, LayoutKind::kSurface},
      {false, false, false, true, false, LayoutKind::kSurface},  // a ring needs Equator Only
      {true, false, false, true, false, LayoutKind::kEvenly},
      {true, true, false, false, false, LayoutKind::kEvenly},
      {true, true, true, false, false, LayoutKind::kEquator},
      {true, false, true, true, false, LayoutKind::kRing},
      {false, false, true, false, false, LayoutKind::kEquator},
      {false, true, true, true, false, LayoutKind::kByFirstLayer},
      {false, true, false, false, false, LayoutKind::kByFirstLayer},
  };
  for (const Case& c : cases) {
    LayoutSettings s;
    s.distributeEvenly = c.distributeEvenly;
    s.radiusSetByFirst = c.radiusSetByFirst;
    s.equatorOnly = c.equatorOnly;
    s.createRing = c.createRing;
    s.sector = c.sector;
    // The message shows the five flags as digits in the order of the struct, such as 10110 for the
    // ring case.
    EXPECT_EQ(ChooseLayout(s), c.expected) << c.distributeEvenly << c.radiusSetByFirst << c.equatorOnly
                                           << c.createRing << c.sector;
  }
}

TEST(LayOutLayers, DropsTheRecordsNoPlaceWasFoundFor) {
  Arrangement a;
  a.settings.equatorOnly = true;
  a.settings.longitudeMin = a.settings.longitudeMax = 100;
  a.layers = Records(5, 100, 100);
  a.Run();
  ASSERT_EQ(a.layers.size(), 4u);
  // Five records went in and the last one left is layer 4, so it is the end of the list that is
  // cut off and the layers before it keep their order.
  EXPECT_EQ(a.layers.back().layerIndex, 4);
  // The callback is called once even though these settings do not ask for repeats.
  EXPECT_EQ(a.expansions, 1);

  // With the front side switched off the sector has no place to offer, so all three records are
  // dropped. An empty result is valid.
  Arrangement empty;
  empty.settings.sector = true;
  empty.settings.sideFront = false;
  empty.layers = Records(3, 100, 100);
  empty.Run();
  EXPECT_TRUE(empty.layers.empty());

  // The ring also ends empty here, with two records and no repeats.
  Arrangement ring;
  ring.settings.equatorOnly = ring.settings.createRing = true;
  ring.layers = Records(2, 100, 100);
  ring.Run();
  EXPECT_TRUE(ring.layers.empty());
}

TEST(LayOutLayers, CountsNoFurtherThanTheRepeatsNeed) {
  // A box with room for far more places than the repeats make: the count stops at the
  // records wanted instead of testing every later place against every region (which took
  // minutes with Don't Intersect), and the copies are placed as before.
  Arrangement a;
  a.settings.boxY = 1e7f;
  a.settings.dontIntersect = true;
  a.settings.repeatLayers = true;
  a.settings.repeatCount = 20;
  a.layers = Records(3, 100, 100);
  a.Run();
  // 3 originals and 20 copies of each: 3 + 3 * 20 = 63.
  EXPECT_EQ(a.layers.size(), 63u);

  std::list<LayerRecord> layers = Records(2, 100, 100);
  OccupiedRegions regions;
  // The argument is a ceiling on the count: asked for up to 5 it stops at 5, asked for up to 1000
  // it finds the 24 places there are.
  EXPECT_EQ(CylinderLayout(LayoutSettings(), layers, regions).CountFittingPositions(5), 5);
  EXPECT_EQ(CylinderLayout(LayoutSettings(), layers, regions).CountFittingPositions(1000), 24);
  // Counting is a trial run: it must leave no regions behind, or the real placement that follows
  // would find its own places taken.
  EXPECT_TRUE(regions.empty());
}

// 100 repeats of two layers would make 202 records, but the default surface has 24 places. The
// copies stop there, and none comes through the callback.
TEST(LayOutLayers, RepeatsOnTheSurfaceOnlyAsFarAsPlacesFit) {
  Arrangement a;
  a.settings.repeatLayers = true;
  a.settings.repeatCount = 100;
  a.layers = Records(2, 100, 100);
  a.Run();
  EXPECT_EQ(a.expansions, 0);
  ASSERT_EQ(a.layers.size(), 24u);
  int k = 0;
  for (const LayerRecord& r : a.layers) {
    // Copies follow in the order of the originals: 1, 2, 1, 2 and so on. Only the first two
    // records are originals, so the duplicate flag starts at k = 2.
    EXPECT_EQ(r.layerIndex, 1 + k % 2);
    EXPECT_EQ(r.duplicate, k >= 2);
    ++k;
  }
  // The last record sits at longitude 315 on a radius of 500, so z is about -353.55. This shows
  // that the last copy was really placed, not just counted.
  EXPECT_NEAR(a.layers.back().position.z, -500 * std::cos(Radians(315)), 1e-9);

  // Fewer repeats than places: every copy is made and placed.
  Arrangement few;
  few.settings.repeatLayers = true;
  few.settings.repeatCount = 3;
  few.layers = Records(2, 100, 100);
  few.Run();
  // 2 originals and 3 copies of each make 8 records, fewer than the 24 places.
  EXPECT_EQ(few.layers.size(), 8u);

  // The ring takes every copy from the dialog's expansion.
  Arrangement ring;
  ring.settings.repeatLayers = true;
  ring.settings.equatorOnly = ring.settings.createRing = true;
  ring.layers = Records(2, 100, 100);
  ring.Run();
  EXPECT_EQ(ring.expansions, 1);
}

TEST(LayOutLayers, LayoutsThatPlaceFewMakeOnlyTheCopiesTheyReach) {
  // Each case against the same layout over the list expanded in full beforehand: the same
  // records placed, in the same order, with the same values, and the generator left in
  // the same state.
  struct Case {
    const char* name;
    // A captureless lambda that changes the default settings. It is applied to both arrangements,
    // so they differ only in who makes the copies.
    void (*set)(LayoutSettings&);
  } cases[] = {
      {"equator", [](LayoutSettings& s) { s.equatorOnly = true; }},
      {"equator, ranges", [](LayoutSettings& s) {
         s.equatorOnly = true;
         s.longitudeMin = 5, s.longitudeMax = 40, s.longitudeIncrement = 0.5f;
       }},
      {"equator, all fit", [](LayoutSettings& s) { s.equatorOnly = s.distributeEvenly = true; }},
      {"equator, don't intersect", [](LayoutSettings& s) {
         s.equatorOnly = s.dontIntersect = true;
         s.longitudeMin = 3, s.longitudeMax = 9;
       }},
      {"first layer", [](LayoutSettings& s) { s.radiusSetByFirst = true, s.boxY = 400; }},
      {"first layer, don't intersect", [](LayoutSettings& s) {
         s.radiusSetByFirst = s.dontIntersect = true;
         s.boxY = 2000, s.heightMin = 10, s.heightMax = 70;
       }},
      {"first layer, sector", [](LayoutSettings& s) {
         s.radiusSetByFirst = s.sector = s.sideRight = true;
         s.firstLayerCount = 7;
       }},
      {"evenly", [](LayoutSettings& s) { s.distributeEvenly = true; }},
      {"evenly, don't intersect", [](LayoutSettings& s) { s.distributeEvenly = s.dontIntersect = true; }},
  };
  for (const Case& c : cases) {
    // With three originals the full lists have 6, 24 and 903 records, from a few copies to far
    // more than a layout that places few can use.
    for (int32_t repeats : {1, 7, 300}) {
      std::list<LayerRecord> originals = Records(3, 100, 60);
      int32_t width = 40;
      // The widths become 110, 180 and 250. Different widths make the layouts treat the records
      // differently, so a copy taken from the wrong original shows.
      for (LayerRecord& r : originals) r.scaledWidth = width += 70;

      Arrangement full;
      c.set(full.settings);
      full.layers = originals;
      // The reference list is expanded before the run, and repeatLayers stays off, so LayOutLayers
      // adds no copies of its own.
      RepeatLayerRecords(full.layers, repeats);
      full.Run();
      // The next number drawn stands for the state of the generator. It must be drawn before the
      // second run, which would move the generator on; the two runs are comparable because the
      // layout does not depend on what was drawn before.
      const int32_t afterFull = RandomInt();

      Arrangement lazy;
      c.set(lazy.settings);
      lazy.settings.repeatLayers = true;
      lazy.settings.repeatCount = repeats;
      lazy.layers = originals;
      lazy.Run();
      const int32_t afterLazy = RandomInt();

      // Asserted because f moves along full.layers in step with the loop and must not pass its
      // end.
      ASSERT_EQ(lazy.layers.size(), full.layers.size()) << c.name << ", repeats " << repeats;
      // Two empty lists would agree on everything, so the reference must have placed something.
      EXPECT_GT(full.layers.size(), 0u) << c.name;
      auto f = full.layers.begin();
      size_t k = 0;
      for (const LayerRecord& r : lazy.layers) {
        // Exact equality of the doubles, with no tolerance: both ways must do the same arithmetic
        // in the same order.
        EXPECT_EQ(std::make_tuple(r.layerIndex, r.duplicate, r.scaledWidth, r.position.x, r.position.y, r.position.z,
                                  r.orientation.x, r.orientation.y, r.orientation.z),
                  std::make_tuple(f->layerIndex, f->duplicate, f->scaledWidth, f->position.x, f->position.y,
                                  f->position.z, f->orientation.x, f->orientation.y, f->orientation.z))
            << c.name << ", repeats " << repeats << ", record " << k;
        ++f;
        ++k;
      }
      EXPECT_EQ(afterLazy, afterFull) << c.name << ", repeats " << repeats;
      EXPECT_EQ(lazy.expansions, 0) << c.name;
    }
  }
}

TEST(LayOutLayers, SameSettingsGiveTheSameLayoutWhateverWasDrawnBefore) {
  auto positions = [](int32_t seedBefore) {
    Arrangement a;
    // Minimum and maximum differ for both longitude and height, which leaves room for random
    // choice; with fixed steps the test would prove little.
    a.settings.longitudeMin = 10;
    a.settings.longitudeMax = 80;
    a.settings.heightMin = 10;
    a.settings.heightMax = 40;
    a.layers = Records(12, 50, 50);
    // Seeded just before the run, so that the two calls start from different generator states.
    // Equal positions then mean that the layout does not take over the state it finds.
    SeedRandom(seedBefore);
    a.Run();
    std::vector<double> v;
    for (const LayerRecord& r : a.layers) {
      v.push_back(r.position.x);
      v.push_back(r.position.y);
      v.push_back(r.position.z);
    }
    return v;
  };
  EXPECT_EQ(positions(1), positions(987654));
}

// The limit is for the whole list, originals included. 3 repeats of 2 records make 8, below a
// limit of 100; a limit of 5 ends in the middle of a round; limits of 1 and 0 remove originals
// too.
TEST(ExpandRepeatsUpTo, AppendsFlaggedCopiesInOrderUpToTheLimit) {
  struct Case {
    int32_t repeats;
    size_t limit;
    std::vector<int> indices;
  } cases[] = {
      {3, 100, {1, 2, 1, 2, 1, 2, 1, 2}},
      {3, 5, {1, 2, 1, 2, 1}},
      {3, 1, {1}},
      {3, 0, {}},
  };
  for (const Case& c : cases) {
    std::list<LayerRecord> layers = Records(2, 10, 10);
    ExpandRepeatsUpTo(layers, c.repeats, c.limit);
    std::vector<int> indices;
    size_t k = 0;
    for (const LayerRecord& r : layers) {
      indices.push_back(r.layerIndex);
      // The flag must be right at every limit: the first two records are originals, and a list cut
      // to one record has no duplicate at all.
      EXPECT_EQ(r.duplicate, k++ >= 2);
    }
    EXPECT_EQ(indices, c.indices) << "limit " << c.limit;
  }
}
