// Writing the records back: which streams are set and keyed, the centre offset and the
// starting values, and the guards against streams or values the host must not get.
#include <cmath>

#include "core_session.h"

namespace core_test {
namespace {

using hostsim::Call;

class WriteBackTest : public CoreSession {
 protected:
  // A 640 x 480 layer at 100%: the tool places record 0 at (0, 640, 480).
  LayerHandle AddTurnedLayer() {
    LayerSpec spec = Av("A");
    spec.orientation = {10, 20, 30, 0};
    spec.rotation = {1, 2, 3, 0};
    return host.AddLayer(spec);
  }

  Vec4 Rotations(LayerHandle layer) const {
    return {Value(layer, kStreamRotationX)[0], Value(layer, kStreamRotationY)[0],
            Value(layer, kStreamRotationZ)[0], 0};
  }

  size_t SetCalls() const {
    size_t sets = 0;
    for (const Call& call : host.Calls()) sets += call.suite == kStreamSuiteName && call.place == 14;
    return sets;
  }
};

TEST_F(WriteBackTest, OrientationIsWrittenWithTheRotationsZeroedUnlessNoneIsChosen) {
  const LayerHandle a = AddTurnedLayer();
  Open(true);
  host.Click(kItemApply);  // "None" is checked at start
  EXPECT_EQ(Value(a, kStreamOrientation), (Vec4{10, 20, 30, 0}));
  EXPECT_EQ(Rotations(a), (Vec4{1, 2, 3, 0}));

  host.SetChecked(kItemPlaneXY, true);
  host.SetChecked(kItemKeyOrientation, true);
  host.Click(kItemApply);
  EXPECT_EQ(Value(a, kStreamOrientation), (Vec4{11, 22, 33, 0})) << "the rotations read into Orientation";
  EXPECT_EQ(Rotations(a), (Vec4{0, 0, 0, 0}));
  for (int32_t rotation : {kStreamRotationX, kStreamRotationY, kStreamRotationZ}) {
    EXPECT_TRUE(host.Stream(a, rotation).keys.empty()) << "rotations are never keyed";
  }
}

struct KeyCase {
  const char* what;
  int32_t item;
  int32_t keyedStream;
};

class InsertKeysTest : public WriteBackTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(InsertKeysTest, OnlyTheChosenStreamGetsAKeyAtTheCurrentTime) {
  const LayerHandle a = AddTurnedLayer();
  host.SetCurrentTime({12, 24});
  Open(true);
  host.SetChecked(kItemPlaneXY, true);
  host.SetChecked(GetParam().item, true);
  host.Click(kItemApply);
  for (int32_t stream : {kStreamPosition, kStreamOrientation, kStreamScale}) {
    const hostsim::StreamState state = host.Stream(a, stream);
    if (stream != GetParam().keyedStream) {
      EXPECT_TRUE(state.keys.empty()) << stream;
      continue;
    }
    ASSERT_EQ(state.keys.size(), 1u);
    EXPECT_EQ(state.keys[0].time.value, 12);
    EXPECT_EQ(state.keys[0].time.scale, 24u);
    EXPECT_EQ(state.keys[0].value, state.value) << "the key holds the written value";
  }
}

INSTANTIATE_TEST_SUITE_P(WriteBack, InsertKeysTest,
                         testing::Values(KeyCase{"Position", kItemKeyPosition, kStreamPosition},
                                         KeyCase{"Orientation", kItemKeyOrientation, kStreamOrientation},
                                         KeyCase{"Scale", kItemKeyScale, kStreamScale}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.what; });

TEST_F(WriteBackTest, PositionIsMovedByTheCompCentreAndTheStartingValues) {
  const LayerHandle a = host.AddLayer(Av("A"));
  Open(true);
  host.Type(kItemStartX, "10");
  host.Type(kItemStartY, "20");
  host.Type(kItemStartZ, "30");
  struct Case {
    const char* what;
    bool compCentre;
    bool startValuesInCenter;
    Vec4 expected;
  } cases[] = {
      {"comp centre only", true, false, {960, 1180, 480, 0}},
      {"starting values play no part", false, false, {0, 640, 480, 0}},
      {"starting values", false, true, {10, 660, 510, 0}},
      {"both", true, true, {970, 1200, 510, 0}},
  };
  for (const Case& c : cases) {
    host.SetChecked(kItemUseCompCenter, c.compCentre);
    host.SetChecked(kItemStartValuesInCenter, c.startValuesInCenter);
    host.Click(kItemApply);
    EXPECT_EQ(Position(a), c.expected) << c.what;
  }
  host.SetComposition(1000, 500, {0, 1});
  host.SetChecked(kItemStartValuesInCenter, false);
  host.SetChecked(kItemUseCompCenter, true);
  host.Click(kItemApply);
  EXPECT_EQ(Position(a), (Vec4{500, 890, 480, 0})) << "half the size of this Apply's composition";
}

TEST_F(WriteBackTest, ANonFiniteValueIsNeverWritten) {
  const LayerHandle first = host.AddLayer(Av("First"));
  const LayerHandle second = host.AddLayer(Av("Second"));
  host.SetStream(first, kStreamPosition, {1, 2, 3, 0});
  Open(true);
  host.SetChecked(kItemUseCompCenter, false);
  host.SetChecked(kItemNotFinite, true);
  host.SetChecked(kItemKeyPosition, true);
  host.Click(kItemApply);
  EXPECT_EQ(Position(first), (Vec4{1, 2, 3, 0})) << "the property keeps its value";
  EXPECT_TRUE(host.Stream(first, kStreamPosition).keys.empty()) << "and gets no key";
  EXPECT_EQ(Position(second), (Vec4{100, 640, 480, 0}));
  EXPECT_EQ(host.CountViolations(hostsim::kCheckNonFinite), 0u);
}

TEST_F(WriteBackTest, AStreamTheHostDoesNotOpenIsSkipped) {
  const LayerHandle a = host.AddLayer(Av("A"));
  host.SetStream(a, kStreamPosition, {1, 2, 3, 0});
  LayerSpec spec = Av("B");
  spec.scale = {80, 80, 80, 0};
  const LayerHandle b = host.AddLayer(spec);
  Open(true);
  host.SetChecked(kItemUseCompCenter, false);
  host.SetChecked(kItemKeyPosition, true);
  host.ClearCalls();
  FailNext(kStreamSuiteName, kStreamSuiteVersion, 2);  // A's Position
  host.Click(kItemApply);
  EXPECT_EQ(Position(a), (Vec4{1, 2, 3, 0}));
  EXPECT_TRUE(host.Stream(a, kStreamPosition).keys.empty());
  EXPECT_EQ(Position(b), (Vec4{100, 512, 384, 0}));
  EXPECT_EQ(SetCalls(), 3u) << "A's Scale and B's Position and Scale";
  EXPECT_EQ(host.OpenStreams(), 0u);
}

}  // namespace
}  // namespace core_test
