// Apply end to end: order, shuffle, Repeat Layers on both duplication paths, the undo
// group and the failures that end an Apply early.
#include <algorithm>
#include <string>

#include "core_session.h"

namespace core_test {
namespace {

using hostsim::ActiveItem;
using hostsim::LayerInfo;

class ApplyTest : public CoreSession {
 protected:
  void OpenUncentred() {
    Open(true);
    host.SetChecked(kItemUseCompCenter, false);
  }

  // Layers named "L0", "L1", ... from the top; all selected.
  std::vector<LayerHandle> AddLayers(int count) {
    std::vector<LayerHandle> layers;
    for (int i = 0; i < count; ++i) layers.push_back(host.AddLayer(Av(("L" + std::to_string(i)).c_str())));
    return layers;
  }

  // The layers in the order the tool placed them: its Position x is 100 per place.
  std::vector<LayerHandle> PlacedOrder(const std::vector<LayerHandle>& layers) const {
    std::vector<LayerHandle> order = layers;
    std::sort(order.begin(), order.end(),
              [this](LayerHandle a, LayerHandle b) { return Position(a)[0] < Position(b)[0]; });
    return order;
  }

  LayerHandle AddUnselected(const char* name) {
    LayerSpec spec = Av(name);
    spec.selected = false;
    return host.AddLayer(spec);
  }
};

TEST_F(ApplyTest, LayersArePlacedInLayerOrderOrReversed) {
  const std::vector<LayerHandle> l = AddLayers(6);
  host.SetSelection({l[5], l[1], l[3]});
  OpenUncentred();
  host.Click(kItemApply);
  EXPECT_EQ(PlacedOrder({l[5], l[1], l[3]}), (std::vector<LayerHandle>{l[1], l[3], l[5]}));
  EXPECT_EQ(Position(l[0]), (Vec4{0, 0, 0, 0})) << "not selected";

  host.SetChecked(kItemReverseOrder, true);
  host.Click(kItemApply);
  EXPECT_EQ(PlacedOrder({l[5], l[1], l[3]}), (std::vector<LayerHandle>{l[5], l[3], l[1]}));

  ASSERT_EQ(host.UndoGroups().size(), 2u);
  for (const hostsim::UndoGroup& group : host.UndoGroups()) {
    EXPECT_EQ(group.name, "Testaxis");
    EXPECT_TRUE(group.ended);
  }
}

// The orders of seed 20240101, the fixed clock's; the core's own clock is the time.
TEST_F(ApplyTest, RandomOrderShufflesByTheClocksSeedAfterReversing) {
  plugin = "core_fixed_clock_tool.dll";  // every Apply seeds with 20240101
  const std::vector<LayerHandle> l = AddLayers(5);
  OpenUncentred();
  host.SetChecked(kItemRandomOrder, true);
  for (int run = 0; run < 2; ++run) {
    host.Click(kItemApply);
    EXPECT_EQ(PlacedOrder(l), (std::vector<LayerHandle>{l[2], l[4], l[0], l[3], l[1]})) << run;
  }
  host.SetChecked(kItemReverseOrder, true);
  host.Click(kItemApply);
  EXPECT_EQ(PlacedOrder(l), (std::vector<LayerHandle>{l[2], l[0], l[4], l[1], l[3]}));
}

struct DuplicationPath {
  const char* what;
  bool layerSuite10;
};

class RepeatTest : public ApplyTest, public testing::WithParamInterface<DuplicationPath> {};

TEST_P(RepeatTest, RepeatedLayersFollowTheOriginalsInBlocks) {
  if (!GetParam().layerSuite10) host.Withhold(kLayerSuiteName, kLayerSuiteVersion10);
  const LayerHandle a = host.AddLayer(Av("A"));
  const LayerHandle b = host.AddLayer(Av("B"));
  OpenUncentred();
  host.SetChecked(kItemRepeatLayers, true);
  host.Type(kItemRepeatCount, "3");
  host.Click(kItemApply);

  ASSERT_EQ(host.Layers().size(), 8u);
  EXPECT_EQ(Position(a)[0], 0);
  EXPECT_EQ(Position(b)[0], 100);
  std::vector<double> copiesOfA, copiesOfB;
  for (LayerHandle layer : host.Layers()) {
    const LayerInfo info = host.Layer(layer);
    if (info.duplicateOf == a) copiesOfA.push_back(Position(layer)[0]);
    if (info.duplicateOf == b) copiesOfB.push_back(Position(layer)[0]);
  }
  std::sort(copiesOfA.begin(), copiesOfA.end());
  std::sort(copiesOfB.begin(), copiesOfB.end());
  EXPECT_EQ(copiesOfA, (std::vector<double>{200, 400, 600}));
  EXPECT_EQ(copiesOfB, (std::vector<double>{300, 500, 700}));
  EXPECT_TRUE(host.UndoGroups().back().ended);
}

INSTANTIATE_TEST_SUITE_P(Apply, RepeatTest,
                         testing::Values(DuplicationPath{"LayerSuite10", true}, DuplicationPath{"Command", false}),
                         [](const testing::TestParamInfo<DuplicationPath>& info) { return info.param.what; });

TEST_F(ApplyTest, RepeatSequentiallyMovesCommandCopiesToTheEnd) {
  host.Withhold(kLayerSuiteName, kLayerSuiteVersion10);
  const LayerHandle a = host.AddLayer(Av("A"));
  const LayerHandle b = host.AddLayer(Av("B"));
  const LayerHandle c = AddUnselected("C");
  OpenUncentred();
  host.SetChecked(kItemRepeatLayers, true);
  host.Type(kItemRepeatCount, "2");
  host.SetChecked(kItemRepeatSequentially, true);
  host.Click(kItemApply);

  const std::vector<LayerHandle> order = host.Layers();
  ASSERT_EQ(order.size(), 7u);
  EXPECT_EQ(std::vector<LayerHandle>(order.begin(), order.begin() + 3), (std::vector<LayerHandle>{a, b, c}));
  const LayerHandle copiedFrom[] = {a, b, a, b};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(host.Layer(order[3 + i]).duplicateOf, copiedFrom[i]) << i;
    EXPECT_EQ(Position(order[3 + i])[0], 200.0 + 100 * i) << i;
  }
  // The host's own selection after the last copy stays.
  EXPECT_EQ(host.Selection(), (std::vector<LayerHandle>{order[6]}));
}

TEST_F(ApplyTest, WithoutRepeatSequentiallyCommandCopiesStayWhereTheHostPutsThem) {
  host.Withhold(kLayerSuiteName, kLayerSuiteVersion10);
  const LayerHandle a = host.AddLayer(Av("A"));
  const LayerHandle c = AddUnselected("C");
  OpenUncentred();
  host.SetChecked(kItemRepeatLayers, true);
  host.Click(kItemApply);
  const std::vector<LayerHandle> order = host.Layers();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(host.Layer(order[0]).duplicateOf, a);
  EXPECT_EQ(order[2], c);
}

TEST_F(ApplyTest, ACopyTheHostDoesNotMakeIsPassedOver) {
  const LayerHandle a = host.AddLayer(Av("A"));
  const LayerHandle b = host.AddLayer(Av("B"));
  OpenUncentred();
  host.SetChecked(kItemRepeatLayers, true);
  FailNext(kLayerSuiteName, kLayerSuiteVersion10, 44);  // A's copy
  host.Click(kItemApply);
  ASSERT_EQ(host.Layers().size(), 3u);
  for (LayerHandle layer : host.Layers()) {
    if (host.Layer(layer).duplicateOf) {
      EXPECT_EQ(host.Layer(layer).duplicateOf, b);
      EXPECT_EQ(Position(layer)[0], 300);
    }
  }
  EXPECT_EQ(Position(a)[0], 0);
}

TEST_F(ApplyTest, ApplyBeforeAnyCompositionDoesNothing) {
  host.AddLayer(Av("A"));
  host.SetActive(ActiveItem::kNone);
  Open(true);
  host.Click(kItemApply);
  EXPECT_TRUE(host.UndoGroups().empty());
}

TEST_F(ApplyTest, FailuresEndTheUndoGroupAndWriteNothing) {
  struct Case {
    const char* what;
    int32_t checkItem;  // 0: none
    const char* suite;  // null: no failure
    int32_t version;
    int32_t place;
    int32_t skip;  // calls of the same operation before Apply's own (the gather's)
    bool groupOpened;
  } cases[] = {
      {"arrange fails", kItemFailArrange, nullptr, 0, 0, 0, true},
      {"arrange throws", kItemThrowInArrange, nullptr, 0, 0, 0, true},
      {"a stream read fails", 0, kStreamSuiteName, kStreamSuiteVersion, 15, 0, true},
      {"an object type read fails", 0, kLayerSuiteName, kLayerSuiteVersion5, 27, 0, true},
      {"an item of the selection fails", 0, kCollectionSuiteName, kCollectionSuiteVersion, 3, 1, true},
      {"the count fails", 0, kCollectionSuiteName, kCollectionSuiteVersion, 2, 1, true},
      {"the gather fails", 0, kItemSuiteName, kItemSuiteVersion, 1, 0, false},
      {"the undo group is refused", 0, kUtilitySuiteName, kUtilitySuiteVersion, 5, 0, false},
  };
  const LayerHandle a = host.AddLayer(Av("A"));
  host.SetStream(a, kStreamPosition, {1, 2, 3, 0});
  Open(true);
  for (const Case& c : cases) {
    const size_t groups = host.UndoGroups().size();
    if (c.checkItem) host.SetChecked(c.checkItem, true);
    if (c.suite) FailNext(c.suite, c.version, c.place, c.skip);
    host.Click(kItemApply);
    if (c.checkItem) host.SetChecked(c.checkItem, false);
    EXPECT_EQ(Position(a), (Vec4{1, 2, 3, 0})) << c.what;
    ASSERT_EQ(host.UndoGroups().size(), groups + (c.groupOpened ? 1 : 0)) << c.what;
    if (c.groupOpened) {
      EXPECT_TRUE(host.UndoGroups().back().ended) << c.what;
      EXPECT_EQ(host.UndoGroups().back().changes, 0) << c.what;
    }
  }
  host.Click(kItemApply);
  EXPECT_NE(Position(a), (Vec4{1, 2, 3, 0})) << "a later Apply works";
}

TEST_F(ApplyTest, NoActiveCompositionOpensNoUndoGroup) {
  host.AddLayer(Av("A"));
  Open(true);
  host.SetActive(ActiveItem::kFootage);
  host.Click(kItemApply);
  EXPECT_TRUE(host.UndoGroups().empty());
}

TEST_F(ApplyTest, AnEmptySelectionOpensAndEndsAGroupWithoutChanges) {
  const LayerHandle a = host.AddLayer(Av("A"));
  const LayerHandle camera = host.AddLayer(OfType("Camera", LayerType::kCamera));
  Open(true);
  host.SetSelection({});
  host.Click(kItemApply);
  host.SetSelection({camera});
  host.Click(kItemApply);
  ASSERT_EQ(host.UndoGroups().size(), 2u);
  for (const hostsim::UndoGroup& group : host.UndoGroups()) {
    EXPECT_TRUE(group.ended);
    EXPECT_EQ(group.changes, 0);
  }
  EXPECT_EQ(Position(a), (Vec4{0, 0, 0, 0}));
}

TEST_F(ApplyTest, ASuiteMissingDuringTheWriteEndsTheGroup) {
  const LayerHandle a = host.AddLayer(Av("A"));
  Open(true);
  host.SetChecked(kItemKeyPosition, true);
  host.Withhold(kKeyframeSuiteName, kKeyframeSuiteVersion);
  host.Click(kItemApply);
  ASSERT_EQ(host.UndoGroups().size(), 1u);
  EXPECT_TRUE(host.UndoGroups().back().ended);
  EXPECT_EQ(host.OpenStreams(), 0u);
  EXPECT_TRUE(host.Stream(a, kStreamPosition).keys.empty());

  host.SetChecked(kItemKeyPosition, false);
  host.Click(kItemApply);
  EXPECT_EQ(Position(a)[0], 960) << "the process lives on";
}

}  // namespace
}  // namespace core_test
