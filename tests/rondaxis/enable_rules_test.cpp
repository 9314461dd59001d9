/*
 * Checks the four enable rules of the dialog in two ways. The first test runs each rule alone on
 * all 64 input combinations and compares its output, order included, with a table of items and
 * conditions. The second runs the four rules one after another through Apply and looks up the
 * final state of items by id for a few typical choices. The table describes rule by rule what is
 * set, while the cases describe what the user sees, so a changed rule usually has to be followed
 * in both.
 */
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rondaxis/enable_rules.h"
#include "rondaxis/item_ids.h"

namespace {

// The states after the four rules ran in the order the dialog applies them when enabled.
std::map<int32_t, bool> Apply(const RuleInputs& in) {
  std::map<int32_t, bool> states;
  // The results go into one map, so if two rules set the same id the later one in this list would
  // win. The order of the list is therefore part of what is tested.
  for (const ItemStates& rule : {ScaleItemStates(in), RangeItemStates(in), SurfaceItemStates(in),
                                 RadiusItemStates(in)}) {
    for (const ItemState& s : rule) states[s.id] = s.enabled;
  }
  return states;
}

// These ids are plain numbers, not the constants of item_ids.h. If a constant changed its value,
// the lookup of the old number in the second test would fail.
const std::set<int32_t> kHeightItems = {228, 229, 280, 232, 233, 236};
const std::set<int32_t> kLongitudeItems = {230, 231, 281, 234, 235, 237};

// The conditions of the dialog's rule table, over the check states.
bool RangesShown(const RuleInputs& in) { return !in.distributeEvenly; }
bool HeightShown(const RuleInputs& in) { return !in.distributeEvenly && !in.equatorOnly; }
// Equator Only alone hides the heights but keeps the longitudes. They go only when Create Ring is
// on as well, or with either of the two other switches.
bool LongitudeShown(const RuleInputs& in) {
  return !in.distributeEvenly && !in.radiusSetByFirst && !(in.equatorOnly && in.createRing);
}

// One row of the table: items set, in that order, to one condition.
struct Row {
  std::vector<int32_t> items;
  // A plain function pointer: it takes the named conditions above and also the lambdas in the
  // table, which convert to it because they capture nothing.
  bool (*enabledWhen)(const RuleInputs&);
};

struct Rule {
  const char* name;
  ItemStates (*run)(const RuleInputs&);
  std::vector<Row> rows;
};

// The sequence of rows matters, as it is compared with the sequence the rule returns. Height and
// longitude rows alternate for that reason; joining the rows that share a condition would change
// the expected order and fail the test.
const Rule kRules[] = {
    {"range",
     RangeItemStates,
     {{{kItemRadiusSetByFirst, kItemDistanceLabel, kItemIncrementLabel}, RangesShown},
      {{kItemHeightMinLabel, kItemHeightMaxLabel}, HeightShown},
      {{kItemLongitudeMinLabel, kItemLongitudeMaxLabel}, LongitudeShown},
      {{kItemHeightLabel}, HeightShown},
      {{kItemLongitudeLabel}, LongitudeShown},
      {{kItemHeightMin, kItemHeightMax}, HeightShown},
      {{kItemLongitudeMin, kItemLongitudeMax}, LongitudeShown},
      {{kItemHeightIncrement}, HeightShown},
      {{kItemLongitudeIncrement}, LongitudeShown}}},
    {"surface",
     SurfaceItemStates,
     {{{kItemSideFront, kItemSideBack, kItemSideLeft, kItemSideRight}, [](const RuleInputs& in) { return in.sector; }},
      {{kItemCreateRing}, [](const RuleInputs& in) { return in.equatorOnly && !in.radiusSetByFirst; }}}},
    {"scale",
     ScaleItemStates,
     {{{kItemScaleTarget}, [](const RuleInputs& in) { return in.scaleLayer && !in.radiusSetByFirst; }}}},
    {"radius",
     RadiusItemStates,
     {{{kItemFirstLayerCount}, [](const RuleInputs& in) { return in.radiusSetByFirst; }},
      {{kItemBoxX, kItemBoxZ, kItemDistributeEvenly, kItemScaleLayer, kItemEquatorOnly},
       [](const RuleInputs& in) { return !in.radiusSetByFirst; }}}},
};

// Every combination of the six check states the rules read.
std::vector<RuleInputs> AllInputs() {
  std::vector<RuleInputs> all;
  // Each bit fills one field of RuleInputs in declaration order. For example 9 = 1 + 8 sets the
  // first and fourth, distributeEvenly and equatorOnly.
  for (int bits = 0; bits < 64; ++bits) {
    all.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0,
                   (bits & 32) != 0});
  }
  return all;
}

}  // namespace

TEST(EnableRules, SetTheTablesItemsInOrderToTheirConditions) {
  for (const RuleInputs& in : AllInputs()) {
    for (const Rule& rule : kRules) {
      // Both sides are vectors of pairs, so a missing item, an item set twice or a swapped order
      // fails, not only a wrong state.
      std::vector<std::pair<int32_t, bool>> expected, actual;
      for (const Row& row : rule.rows) {
        for (int32_t id : row.items) expected.push_back({id, row.enabledWhen(in)});
      }
      for (const ItemState& s : rule.run(in)) actual.push_back({s.id, s.enabled});
      EXPECT_EQ(actual, expected) << rule.name << " rule, inputs " << in.distributeEvenly << in.radiusSetByFirst
                                  << in.sector << in.equatorOnly << in.createRing << in.scaleLayer;
    }
  }
}

TEST(EnableRules, FollowTheChoices) {
  // enabled and disabled name only the items of interest in a case; an item in neither set is not
  // checked. height and longitude each stand for a whole group. The Radius Set by First case also
  // has scaleLayer on, to show that 265 is disabled all the same.
  struct Case {
    const char* what;
    RuleInputs in;
    std::set<int32_t> enabled;
    std::set<int32_t> disabled;
    bool height, longitude;
  } cases[] = {
      {"fresh dialog", {}, {283, 226, 227, 210, 212, 223, 264, 253}, {255, 256, 257, 258, 261, 265, 282}, true, true},
      {"Scale Layer to", {false, false, false, false, false, true}, {265}, {}, true, true},
      {"Radius Set by First", {false, true, false, false, false, true}, {282}, {210, 212, 223, 264, 253, 261, 265},
       true, false},
      {"Equator Only", {false, false, false, true, false, false}, {261}, {}, false, true},
      {"Equator Only with a ring", {false, false, false, true, true, false}, {261}, {}, false, false},
      {"Equator Only, then Radius Set by First", {false, true, false, true, false, false}, {282}, {253, 261},
       false, false},
      {"Distribute Evenly", {true, false, false, false, false, false}, {}, {283, 226, 227}, false, false},
      {"Sector", {false, false, true, false, false, false}, {255, 256, 257, 258}, {261}, true, true},
  };
  for (const Case& c : cases) {
    // The lookups below use at(), which throws for an id that no rule has set. Such an id fails
    // the test instead of passing as disabled.
    const std::map<int32_t, bool> states = Apply(c.in);
    for (int32_t id : c.enabled) EXPECT_TRUE(states.at(id)) << c.what << ": " << id;
    for (int32_t id : c.disabled) EXPECT_FALSE(states.at(id)) << c.what << ": " << id;
    for (int32_t id : kHeightItems) EXPECT_EQ(states.at(id), c.height) << c.what << ": " << id;
    for (int32_t id : kLongitudeItems) EXPECT_EQ(states.at(id), c.longitude) << c.what << ": " << id;
  }
}
