#include <map>
#include <set>

#include <gtest/gtest.h>

#include "rondaxis/enable_rules.h"
#include "rondaxis/item_ids.h"

namespace {

// The states after the four rules ran in the order the dialog applies them when enabled.
std::map<int32_t, bool> Apply(const RuleInputs& in) {
  std::map<int32_t, bool> states;
  for (const ItemStates& rule : {ScaleItemStates(in), RangeItemStates(in), SurfaceItemStates(in),
                                 RadiusItemStates(in)}) {
    for (const ItemState& s : rule) states[s.id] = s.enabled;
  }
  return states;
}

const std::set<int32_t> kHeightItems = {228, 229, 280, 232, 233, 236};
const std::set<int32_t> kLongitudeItems = {230, 231, 281, 234, 235, 237};

}  // namespace

TEST(EnableRules, SetTheirItemsInOrder) {
  const RuleInputs in;
  auto ids = [](const ItemStates& states) {
    std::vector<int32_t> v;
    for (const ItemState& s : states) v.push_back(s.id);
    return v;
  };
  EXPECT_EQ(ids(RangeItemStates(in)),
            (std::vector<int32_t>{283, 226, 227, 228, 229, 230, 231, 280, 281, 232, 233, 234, 235, 236, 237}));
  EXPECT_EQ(ids(SurfaceItemStates(in)), (std::vector<int32_t>{255, 256, 257, 258, 261}));
  EXPECT_EQ(ids(ScaleItemStates(in)), (std::vector<int32_t>{265}));
  EXPECT_EQ(ids(RadiusItemStates(in)), (std::vector<int32_t>{282, 210, 212, 223, 264, 253}));
}

TEST(EnableRules, FollowTheChoices) {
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
    const std::map<int32_t, bool> states = Apply(c.in);
    for (int32_t id : c.enabled) EXPECT_TRUE(states.at(id)) << c.what << ": " << id;
    for (int32_t id : c.disabled) EXPECT_FALSE(states.at(id)) << c.what << ": " << id;
    for (int32_t id : kHeightItems) EXPECT_EQ(states.at(id), c.height) << c.what << ": " << id;
    for (int32_t id : kLongitudeItems) EXPECT_EQ(states.at(id), c.longitude) << c.what << ": " << id;
  }
}
