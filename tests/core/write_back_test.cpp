// Writing the records back: which streams are set and keyed, the centre offset and the
// starting values, the guards against streams or values the host must not get, the order
// the host sees per record and the copies made on either duplication path.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core_session.h"

namespace core_test {
namespace {

using hostsim::Call;

class WriteBackTest : public CoreSession {
 protected:
  // A 640 x 480 layer at 100%: the tool places record 0 at (0, 640, 480).
  LayerHandle AddTurnedLayer() {
    // Every angle is different and non-zero, so a swapped or dropped axis changes the result.
    LayerSpec spec = Av("A");
    spec.orientation = {10, 20, 30, 0};
    spec.rotation = {1, 2, 3, 0};
    return host.AddLayer(spec);
  }

  // Gathers the three one-value rotation streams into one vector, with the unused fourth part 0,
  // so that a single comparison covers them.
  Vec4 Rotations(LayerHandle layer) const {
    return {Value(layer, kStreamRotationX)[0], Value(layer, kStreamRotationY)[0],
            Value(layer, kStreamRotationZ)[0], 0};
  }

  // Counts over the whole call log, whichever layer or property was set; a test that wants one
  // Apply alone clears the log first.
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

  // The second Apply starts from the untouched values of the first, so Orientation becomes 10 + 1,
  // 20 + 2, 30 + 3. The rotations must then go to zero, or the layer would be turned by them
  // twice.
  host.SetChecked(kItemPlaneXY, true);
  host.SetChecked(kItemKeyOrientation, true);
  host.Click(kItemApply);
  EXPECT_EQ(Value(a, kStreamOrientation), (Vec4{11, 22, 33, 0})) << "the rotations read into Orientation";
  EXPECT_EQ(Rotations(a), (Vec4{0, 0, 0, 0}));
  for (int32_t rotation : {kStreamRotationX, kStreamRotationY, kStreamRotationZ}) {
    EXPECT_TRUE(host.Stream(a, rotation).keys.empty()) << "rotations are never keyed";
  }
}

// One row per key check box: the item to check and the one stream that must then hold a key.
struct KeyCase {
  const char* what;
  int32_t item;
  int32_t keyedStream;
};

class InsertKeysTest : public WriteBackTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(InsertKeysTest, OnlyTheChosenStreamGetsAKeyAtTheCurrentTime) {
  const LayerHandle a = AddTurnedLayer();
  // The time is 12 units of 1/24 second. Value and scale are compared separately below, so an
  // equal time written as 1/2 would not pass.
  host.SetCurrentTime({12, 24});
  Open(true);
  // With "None" still checked Orientation would not be written, and its row would find no key.
  host.SetChecked(kItemPlaneXY, true);
  host.SetChecked(GetParam().item, true);
  host.Click(kItemApply);
  // All three streams are looked at in each row, so a key put into the wrong one is caught as
  // well.
  for (int32_t stream : {kStreamPosition, kStreamOrientation, kStreamScale}) {
    const hostsim::StreamState state = host.Stream(a, stream);
    if (stream != GetParam().keyedStream) {
      EXPECT_TRUE(state.keys.empty()) << stream;
      continue;
    }
    // Fatal on a mismatch, since the lines below index keys[0].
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
  // The tool places the layer at (0, 640, 480). The composition's centre adds 960 and 540 to x and
  // y and nothing to z; the starting values add 10, 20 and 30. With both, x is 0 + 960 + 10 = 970
  // and y is 640 + 540 + 20 = 1200.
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
  // One layer serves all the cases: each Apply works the position out afresh, so the offsets of an
  // earlier case do not add up.
  for (const Case& c : cases) {
    host.SetChecked(kItemUseCompCenter, c.compCentre);
    host.SetChecked(kItemStartValuesInCenter, c.startValuesInCenter);
    host.Click(kItemApply);
    EXPECT_EQ(Position(a), c.expected) << c.what;
  }
  // The size changes while the dialog is open, so a centre remembered from before would show. Half
  // of 1000 x 500 gives x 0 + 500 and y 640 + 250 = 890.
  host.SetComposition(1000, 500, {0, 1});
  host.SetChecked(kItemStartValuesInCenter, false);
  host.SetChecked(kItemUseCompCenter, true);
  host.Click(kItemApply);
  EXPECT_EQ(Position(a), (Vec4{500, 890, 480, 0})) << "half the size of this Apply's composition";
}

TEST_F(WriteBackTest, ANonFiniteValueIsNeverWritten) {
  const LayerHandle first = host.AddLayer(Av("First"));
  const LayerHandle second = host.AddLayer(Av("Second"));
  // A known position to compare with. Only x of the new one is NaN, yet y and z must not be
  // written either.
  host.SetStream(first, kStreamPosition, {1, 2, 3, 0});
  Open(true);
  host.SetChecked(kItemUseCompCenter, false);
  host.SetChecked(kItemNotFinite, true);
  host.SetChecked(kItemKeyPosition, true);
  host.Click(kItemApply);
  EXPECT_EQ(Position(first), (Vec4{1, 2, 3, 0})) << "the property keeps its value";
  EXPECT_TRUE(host.Stream(first, kStreamPosition).keys.empty()) << "and gets no key";
  // The guard works per record: the second one still gets its rank of 1, which is x 100, and its
  // own size.
  EXPECT_EQ(Position(second), (Vec4{100, 640, 480, 0}));
  EXPECT_EQ(host.CountViolations(hostsim::kCheckNonFinite), 0u);
}

TEST_F(WriteBackTest, AStreamTheHostDoesNotOpenIsSkipped) {
  const LayerHandle a = host.AddLayer(Av("A"));
  host.SetStream(a, kStreamPosition, {1, 2, 3, 0});
  LayerSpec spec = Av("B");
  // At 80% the 640 x 480 layer measures 512 x 384, which the tool puts into y and z of B's
  // position.
  spec.scale = {80, 80, 80, 0};
  const LayerHandle b = host.AddLayer(spec);
  Open(true);
  host.SetChecked(kItemUseCompCenter, false);
  host.SetChecked(kItemKeyPosition, true);
  // Clears what opening the dialog logged, so that SetCalls below counts this Apply alone.
  host.ClearCalls();
  // With "None" checked the orientation streams are left out of the write-back, which makes
  // Position the first stream opened for A.
  FailNext(kStreamSuiteName, kStreamSuiteVersion, 2);  // A's Position
  host.Click(kItemApply);
  EXPECT_EQ(Position(a), (Vec4{1, 2, 3, 0}));
  EXPECT_TRUE(host.Stream(a, kStreamPosition).keys.empty());
  EXPECT_EQ(Position(b), (Vec4{100, 512, 384, 0}));
  // Two records with two properties each would make four sets; the stream that did not open takes
  // one away.
  EXPECT_EQ(SetCalls(), 3u) << "A's Scale and B's Position and Scale";
  EXPECT_EQ(host.OpenStreams(), 0u);
}

struct DuplicationPath {
  const char* what;
  bool layerSuite10;
};

// The host calls that write a record back and make its copy, by their log text: streams
// opened, keyed, set and disposed; the copy made directly or by the command, with the
// listings of the composition as "get layer count".
bool WritesBack(const Call& call) {
  // The version has to match too, because the Layer Suite is watched in two versions and a place
  // number has a meaning only within one of them.
  const auto is = [&call](const char* suite, int32_t version, std::initializer_list<int32_t> places) {
    return call.suite == suite && call.version == version &&
           std::find(places.begin(), places.end(), call.place) != places.end();
  };
  // Stream places 2, 6 and 14 are open, dispose and set. Collection places 0, 1 and 4 are new,
  // dispose and append. The listing is place 0 of Layer Suite 5, the direct copy place 44 of Layer
  // Suite 10.
  return is(kStreamSuiteName, kStreamSuiteVersion, {2, 6, 14}) || is(kKeyframeSuiteName, kKeyframeSuiteVersion, {2}) ||
         is(kLayerSuiteName, kLayerSuiteVersion10, {44}) || is(kCollectionSuiteName, kCollectionSuiteVersion, {0, 1, 4}) ||
         is(kCompSuiteName, kCompSuiteVersion, {14}) || is(kCommandSuiteName, kCommandSuiteVersion, {7}) ||
         is(kLayerSuiteName, kLayerSuiteVersion5, {0});
}

// Layer "A" is selected and repeated once: the write-back of record A, then of its copy.
class CopyWriteBackTest : public WriteBackTest {
 protected:
  void OpenRepeatingA(bool layerSuite10) {
    // Without version 10 the core makes the copy through the host's command instead.
    if (!layerSuite10) host.Withhold(kLayerSuiteName, kLayerSuiteVersion10);
    host.AddLayer(Av("A"));
    Open(true);
    host.SetChecked(kItemPlaneXY, true);
    // All three keys are asked for, so a missing or misplaced key step shows in the list of calls.
    for (int32_t key : {kItemKeyPosition, kItemKeyOrientation, kItemKeyScale}) host.SetChecked(key, true);
    host.SetChecked(kItemRepeatLayers, true);
  }

  // The write-back calls once record A is written (after its Scale), up to the end of
  // the undo group.
  std::vector<std::string> CallsForTheCopy() const {
    const std::vector<Call>& calls = host.Calls();
    // The whole text is compared, so the copy's "A*1" cannot match. Scale is the last property
    // written, and the dispose that follows it ends record A.
    auto at = std::find_if(calls.begin(), calls.end(),
                           [](const Call& call) { return call.detail == "set Scale of layer \"A\""; });
    std::vector<std::string> found;
    // If A's Scale was never set the list stays empty, and the caller's comparison fails.
    if (at == calls.end()) return found;
    at = std::find_if(at, calls.end(), [](const Call& call) { return call.detail == "dispose stream"; });
    for (++at; at < calls.end(); ++at) {
      if (at->suite == kUtilitySuiteName && at->place == 6) break;  // the undo group ends
      if (WritesBack(*at)) found.push_back(at->detail);
    }
    return found;
  }
};

// The order matters beyond this list: CommandStepFailureTest takes its first stepsMade entries as
// the calls expected up to a failure. The layers are listed once before the command and once after
// it.
const std::vector<std::string> kDuplicationByCommand = {
    "new collection",      "append collection item", "set selection",    "get layer count",
    "do command 2080",     "get layer count",        "dispose collection",
};

class WriteBackOrderTest : public CopyWriteBackTest, public testing::WithParamInterface<DuplicationPath> {};

TEST_P(WriteBackOrderTest, TheCopyIsMadeThenEachPropertyIsOpenedKeyedSetAndDisposedInTurn) {
  ASSERT_NO_FATAL_FAILURE(OpenRepeatingA(GetParam().layerSuite10));
  host.Click(kItemApply);

  std::vector<std::string> expected =
      GetParam().layerSuite10 ? std::vector<std::string>{"duplicate layer"} : kDuplicationByCommand;
  const std::string copy = " of layer \"A*1\"";
  // Rotations take three steps each, with no key even though all the key boxes are checked. The
  // parentheses join the std::string first, as two character pointers cannot be added.
  for (const char* rotation : {"X Rotation", "Y Rotation", "Z Rotation"}) {
    for (const std::string& step : {"open " + (rotation + copy), "set " + (rotation + copy), std::string("dispose stream")})
      expected.push_back(step);
  }
  // Four steps each, the key going in before the value is set. With the nine rotation steps that
  // makes 21 calls after the copy, so 22 in all by Layer Suite 10 and 28 by the command.
  for (const char* property : {"Orientation", "Position", "Scale"}) {
    for (const char* verb : {"open ", "key ", "set "}) expected.push_back(verb + (property + copy));
    expected.push_back("dispose stream");
  }
  EXPECT_EQ(CallsForTheCopy(), expected);
  EXPECT_EQ(host.OpenStreams(), 0u);
}

INSTANTIATE_TEST_SUITE_P(WriteBack, WriteBackOrderTest,
                         testing::Values(DuplicationPath{"LayerSuite10", true}, DuplicationPath{"Command", false}),
                         [](const testing::TestParamInfo<DuplicationPath>& info) { return info.param.what; });

struct CommandStepFailure {
  const char* what;
  const char* suite;
  int32_t version;
  int32_t place;
  int32_t skip;  // calls of the same operation before the failing one, within the Apply
  size_t stepsMade;  // of kDuplicationByCommand, the failing one included
  bool copyLeft;  // the host's command made a copy before the failure
};

// Lets googletest print a failing row by its name instead of as raw bytes.
void PrintTo(const CommandStepFailure& c, std::ostream* out) { *out << c.what; }

class CommandStepFailureTest : public CopyWriteBackTest, public testing::WithParamInterface<CommandStepFailure> {};

TEST_P(CommandStepFailureTest, LeavesNothingOpenAndTheCopyUnwritten) {
  const CommandStepFailure& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(OpenRepeatingA(false));
  // Taken after the dialog opens and before the Apply, so the check below finds a collection left
  // behind by the Apply itself.
  const size_t collections = host.OpenCollections();  // the dialog keeps the selection it read
  // Armed after the dialog is open, so the calls made while opening do not use up the failure or
  // the skip count.
  FailNext(c.suite, c.version, c.place, c.skip);
  host.Click(kItemApply);

  std::vector<std::string> expected(kDuplicationByCommand.begin(), kDuplicationByCommand.begin() + c.stepsMade);
  // When the first step fails no collection exists, so there is nothing to dispose. A failure at
  // step 3 gives the first three steps and then the dispose.
  if (c.stepsMade > 1) expected.push_back("dispose collection");
  EXPECT_EQ(CallsForTheCopy(), expected) << "the steps up to the failing one, then the collection goes";
  // Shows that the failure really took place, so a row cannot pass on an Apply that ran through
  // undisturbed.
  EXPECT_EQ(host.InjectedFailures(), 1);
  EXPECT_EQ(host.OpenCollections(), collections);
  EXPECT_EQ(host.OpenStreams(), 0u);
  // When only the second listing fails, the host has already made its copy: it stays in the
  // composition, but no stream of it is opened or set.
  EXPECT_EQ(host.Layers().size(), c.copyLeft ? 2u : 1u);
  // The undo group must be closed even though a step inside it failed.
  ASSERT_EQ(host.UndoGroups().size(), 1u);
  EXPECT_TRUE(host.UndoGroups()[0].ended);
}

// The rows fail steps 1 to 6 in turn. Both listings are the same host call, so the last row skips
// one to reach the second. The names use underscores because googletest allows no spaces in them.
INSTANTIATE_TEST_SUITE_P(
    WriteBack, CommandStepFailureTest,
    testing::Values(
        CommandStepFailure{"new_collection", kCollectionSuiteName, kCollectionSuiteVersion, 0, 0, 1, false},
        CommandStepFailure{"append", kCollectionSuiteName, kCollectionSuiteVersion, 4, 0, 2, false},
        CommandStepFailure{"set_selection", kCompSuiteName, kCompSuiteVersion, 14, 0, 3, false},
        CommandStepFailure{"first_listing", kLayerSuiteName, kLayerSuiteVersion5, 0, 0, 4, false},
        CommandStepFailure{"command", kCommandSuiteName, kCommandSuiteVersion, 7, 0, 5, false},
        CommandStepFailure{"second_listing", kLayerSuiteName, kLayerSuiteVersion5, 0, 1, 6, true}),
    [](const testing::TestParamInfo<CommandStepFailure>& info) { return info.param.what; });

}  // namespace
}  // namespace core_test
