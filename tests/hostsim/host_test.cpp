// The simulated host driven by the two test plug-ins: the well-behaved one must run
// clean through every path, the misbehaving one must trip every check.
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "host.h"
#include "hostapi.h"

namespace hostsim {
namespace {

// Builds a path next to the test executable, so the plug-ins are found whatever the working
// directory is.
std::string BesideTest(const char* file) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path);
  // The + 1 keeps the trailing separator. If there were none, npos + 1 wraps to 0 and the result
  // is the bare file name.
  return dir.substr(0, dir.find_last_of("\\/") + 1) + file;
}

// Puts each violation on a line of its own for the message of a failed expectation.
std::string Describe(const std::vector<Violation>& violations) {
  std::string text;
  for (const Violation& v : violations) text += v.check + ": " + v.reason + "\n";
  return text;
}

std::string Describe(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// A layer with a source of 640 x 480. Its selection flag keeps the default, and the tests below
// count on such a layer being selected.
LayerSpec Av(const char* name, Vec4 position) {
  LayerSpec spec;
  spec.name = name;
  spec.sourceWidth = 640;
  spec.sourceHeight = 480;
  spec.position = position;
  return spec;
}

// GoogleTest builds a new fixture for each test, so the host, its layers and its logs start afresh
// every time.
class HostTest : public testing::Test {
 protected:
  void SetUp() override {
    host.SetComposition(1920, 1080, {0, 1});
    a = host.AddLayer(Av("A", {100, 200, 0, 0}));
    LayerSpec text;
    text.name = "B";
    text.type = LayerType::kText;
    // Differs from the first layer in every coordinate, depth included, so that mixing up the two
    // would show.
    text.position = {300, 400, 50, 0};
    b = host.AddLayer(text);
    LayerSpec camera;
    camera.name = "Cam";
    camera.type = LayerType::kCamera;
    // The camera stays out of the selection, which lets a test check that the plug-in leaves
    // unselected layers alone.
    camera.selected = false;
    cam = host.AddLayer(camera);
  }

  // Loads the plug-in and runs its entry. Suites to withhold and faults to inject have to be set
  // up before this call, since the entry already acquires suites.
  void LoadGood() {
    std::string error;
    ASSERT_TRUE(host.Load(BesideTest("good_plugin.dll"), &error)) << error;
    ASSERT_EQ(host.RunEntry(), kHostNoError);
  }

  void LoadBad() {
    std::string error;
    ASSERT_TRUE(host.Load(BesideTest("bad_plugin.dll"), &error)) << error;
    ASSERT_EQ(host.RunEntry(), kHostNoError);
  }

  // The death hook has to run while the DLL is still loaded. Tests check violations after this,
  // because some leaks are not recorded until the unload.
  void Finish() {
    host.RunDeath();
    host.Unload();
  }

  // Prints the recorded violations on failure, so that the log names the check that tripped and
  // not just a non-empty list.
  void ExpectClean() {
    EXPECT_TRUE(host.Violations().empty()) << Describe(host.Violations());
  }

  double X(LayerHandle layer) { return host.Stream(layer, kStreamPosition).value[0]; }

  Host host;
  // Filled by SetUp in this order, which is also the stacking order from the top.
  LayerHandle a = nullptr, b = nullptr, cam = nullptr;
};

TEST_F(HostTest, FloatingSessionOfTheGoodPluginRunsClean) {
  // Withheld before the entry, this suite is missing when the plug-in looks for it, and the dialog
  // opens as a floating window instead of a panel.
  host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  LoadGood();
  ASSERT_TRUE(host.Menu());
  EXPECT_EQ(host.Menu()->text, "Goodplug");
  EXPECT_EQ(host.Menu()->menu, kToolMenu);
  EXPECT_EQ(host.Menu()->command, kFirstPluginCommand);

  bool picked = false;
  host.PickCommand(&picked);
  EXPECT_TRUE(picked);
  HWND dialog = host.DialogWindow();
  ASSERT_NE(dialog, nullptr);
  char cls[64] = {};
  GetClassNameA(dialog, cls, sizeof cls);
  EXPECT_STREQ(cls, "ZephADMClass");
  // A floating dialog is a top-level window owned by the main window. A panel's container is its
  // child instead, which the panel test checks with GetParent.
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), host.MainWindow());
  EXPECT_TRUE(host.DialogVisible());
  host.RunIdle();

  // Item 210 holds the amount added to x and item 524 asks for a key. With 10 typed, the two
  // selected layers go from 100 to 110 and from 300 to 310.
  EXPECT_TRUE(host.Type(210, "10"));
  EXPECT_TRUE(host.SetChecked(524, true));
  EXPECT_TRUE(host.Click(3));

  EXPECT_EQ(X(a), 110);
  EXPECT_EQ(X(b), 310);
  EXPECT_EQ(X(cam), 0);
  StreamState position = host.Stream(a, kStreamPosition);
  // The new key must sit at time 0 and hold the moved value, not the 100 from before.
  ASSERT_EQ(position.keys.size(), 1u);
  EXPECT_EQ(position.keys[0].time.value, 0);
  EXPECT_EQ(position.keys[0].value[0], 110);
  ASSERT_EQ(host.UndoGroups().size(), 1u);
  EXPECT_EQ(host.UndoGroups()[0].name, "Goodplug");
  EXPECT_EQ(host.UndoGroups()[0].changes, 4);  // a key and a value per layer
  EXPECT_TRUE(host.UndoGroups()[0].ended);

  host.RunUpdateMenu();
  EXPECT_TRUE(host.Menu()->checked);
  EXPECT_TRUE(host.Menu()->enabled);
  Finish();
  ExpectClean();
  EXPECT_TRUE(host.Warnings().empty()) << Describe(host.Warnings());
  // Counted after the death hook and the unload, when nothing may still be held or open.
  EXPECT_EQ(host.HeldSuites(), 0u);
  EXPECT_EQ(host.OpenCollections(), 0u);
}

TEST_F(HostTest, DialogItemsReadAsTheirKinds) {
  LoadGood();
  host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);  // too late: the entry has it
  host.PickCommand();
  struct Row {
    int32_t id;
    ItemKind kind;
    const char* text;
  };
  const Row rows[] = {
      {3, ItemKind::kPushButton, "Apply"},    {210, ItemKind::kTextEdit, "0"},
      {224, ItemKind::kCheckBox, "Duplicate"}, {500, ItemKind::kRadioButton, "Top"},
      {230, ItemKind::kPopupList, ""},        {240, ItemKind::kTextStatic, ""},
      {250, ItemKind::kFrame, "Group"},       {999, ItemKind::kAbsent, ""},
  };
  // The popup's text is empty although it has three entries, because none is chosen yet. Id 999
  // does not exist and must read as absent without failing.
  for (const Row& row : rows) {
    ItemInfo item = host.Item(row.id);
    EXPECT_EQ(item.kind, row.kind) << row.id;
    EXPECT_EQ(item.text, row.text) << row.id;
  }
  EXPECT_EQ(host.Item(230).entries, (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_FALSE(host.Item(526).enabled);
  std::vector<ItemInfo> all = host.Items();
  // Items come back in ascending id order, whatever order the dialog created them in.
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto& l, auto& r) { return l.id < r.id; }));
  EXPECT_EQ(all.size(), 11u);
  EXPECT_STREQ(ItemKindName(ItemKind::kRadioButton), "radio button");
  Finish();
  ExpectClean();
}

TEST_F(HostTest, PanelIsARealContainerSizedBySnapAndNeverAskedAfterClosing) {
  LoadGood();
  // Nothing is withheld here, so the command opens a panel.
  host.PickCommand();
  ASSERT_TRUE(host.PanelOpen());
  HWND container = host.PanelContainer();
  EXPECT_EQ(GetParent(container), host.MainWindow());
  EXPECT_EQ(host.DialogWindow(), container);
  EXPECT_EQ(host.PanelTitle(), "Goodplug");
  RECT client;
  GetClientRect(container, &client);
  // A client rectangle starts at 0, 0, so right and bottom are the width and height that the snap
  // gave the container.
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200);
  ASSERT_EQ(host.PanelSnapSizes().size(), 1u);

  host.Type(210, "5");
  host.Click(3);
  EXPECT_EQ(X(a), 105);

  host.PickCommand();  // the tool's command toggles the panel away
  EXPECT_FALSE(host.PanelOpen());
  // Closing destroys the container window itself, unlike the floating dialog, which is merely
  // hidden.
  EXPECT_FALSE(IsWindow(container));
  EXPECT_TRUE(host.PanelSnapSizes().empty());

  ASSERT_TRUE(host.TogglePanel());  // the user opens it again from the host
  EXPECT_TRUE(host.PanelOpen());
  // The dialog must be built anew inside the second container, as the first one's controls went
  // with their window.
  EXPECT_EQ(host.Item(3).kind, ItemKind::kPushButton);
  Finish();
  EXPECT_FALSE(host.PanelOpen());
  EXPECT_TRUE(host.Reports().empty());  // the plug-in reports a snap call after destruction
  ExpectClean();
}

TEST_F(HostTest, UserActionsTouchOnlyWhatAUserCould) {
  host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  LoadGood();
  host.PickCommand();

  EXPECT_FALSE(host.SetChecked(526, true));  // disabled
  EXPECT_FALSE(host.Item(526).checked);
  // Item 500 is the other button of this group; a radio loses its check when another one is
  // chosen.
  EXPECT_FALSE(host.SetChecked(501, false));  // a radio cannot be clicked off
  EXPECT_FALSE(host.Click(999));
  EXPECT_FALSE(host.Click(240));  // a text static
  EXPECT_FALSE(host.Type(224, "1"));
  // The three entries have the indices 0 to 2, so 3 is just past the end.
  EXPECT_FALSE(host.Pick(230, 3));
  // Each of the six refused actions leaves one warning. These are kept apart from violations, so
  // the plug-in still counts as clean at the end.
  EXPECT_EQ(host.Warnings().size(), 6u) << Describe(host.Warnings());

  EXPECT_TRUE(host.Pick(230, 1));
  EXPECT_EQ(host.Item(230).selected, 1);
  EXPECT_EQ(host.Item(230).text, "Two");
  EXPECT_EQ(host.Item(240).text, "picked 1");  // CBN_SELCHANGE reached the dialog

  EXPECT_TRUE(host.Type(210, "42"));
  // Typing also moves the focus away at the end, so the dialog sees both the change and the
  // leaving.
  EXPECT_EQ(host.Item(241).text, "changed to 42 / left");  // EN_CHANGE, then the focus left

  EXPECT_TRUE(host.SetChecked(501, true));
  EXPECT_TRUE(host.Item(501).checked);
  EXPECT_FALSE(host.Item(500).checked);  // the real control's group behaviour
  EXPECT_TRUE(host.SetChecked(224, true));
  EXPECT_TRUE(host.SetChecked(224, true));  // already checked: no second click
  EXPECT_TRUE(host.Item(224).checked);

  EXPECT_TRUE(host.CloseDialog());
  EXPECT_FALSE(host.DialogVisible());
  EXPECT_NE(host.DialogWindow(), nullptr);  // closing only hides it
  // The button still exists in the hidden window, but a user could not reach it. The 42 typed
  // above is therefore never applied and the layer stays at 100.
  EXPECT_FALSE(host.Click(3));
  EXPECT_EQ(X(a), 100);
  Finish();
  ExpectClean();
}

TEST_F(HostTest, DuplicationThroughLayerSuite10PutsTheCopyAboveItsOriginal) {
  LoadGood();
  host.PickCommand();
  host.Type(210, "1");
  host.SetChecked(224, true);
  host.Click(3);
  // Layers are listed from the top: A*1, A, B*1, B, Cam.
  std::vector<LayerHandle> order = host.Layers();
  ASSERT_EQ(order.size(), 5u);
  LayerInfo copy = host.Layer(order[0]);
  EXPECT_EQ(copy.name, "A*1");
  EXPECT_EQ(copy.duplicateOf, a);
  EXPECT_EQ(copy.duplicateOfName, "A");
  EXPECT_EQ(order[1], a);
  EXPECT_EQ(host.Layer(order[2]).name, "B*1");
  // The offset goes to the copy, 100 + 1, while the original keeps its place.
  EXPECT_EQ(X(order[0]), 101);
  EXPECT_EQ(X(a), 100);
  // Handles grow in order of creation, so this shows that the copy of A was made before the copy
  // of B.
  EXPECT_GT(reinterpret_cast<uintptr_t>(order[2]), reinterpret_cast<uintptr_t>(order[0]));
  // Copying through the suite leaves the originals selected, unlike the command in the next test.
  EXPECT_EQ(host.Selection(), (std::vector<LayerHandle>{a, b}));
  EXPECT_EQ(host.UndoGroups()[0].changes, 4);  // two copies, two values
  Finish();
  ExpectClean();
}

TEST_F(HostTest, DuplicationByCommandMakesTheCopiesTheSelection) {
  // Without this suite version the plug-in falls back to the host's duplicate command.
  host.Withhold(kLayerSuiteName, kLayerSuiteVersion10);
  LoadGood();
  host.PickCommand();
  host.SetChecked(224, true);
  host.Click(3);
  std::vector<LayerHandle> order = host.Layers();
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ(host.Layer(order[0]).name, "A*1");
  EXPECT_EQ(host.Layer(order[2]).name, "B*1");
  // Each pass selects one layer and runs 2080: the last copy is the selection left.
  EXPECT_EQ(host.Selection(), (std::vector<LayerHandle>{order[2]}));
  // Per layer: the selection set, the copy made, the selection replaced, the value set.
  EXPECT_EQ(host.UndoGroups()[0].changes, 8);
  Finish();
  ExpectClean();
}

// A layer named as a copy would be: the copy of A takes the next number free, on both ways
// of copying.
TEST(HostCopyTest, CopiesNeverShareANameWithALayer) {
  // Both ways of copying must end in the same names and the same order, so one expected list
  // serves for both.
  for (bool by_command : {false, true}) {
    SCOPED_TRACE(by_command ? "by command" : "through Layer Suite 10");
    Host host;
    if (by_command) host.Withhold(kLayerSuiteName, kLayerSuiteVersion10);
    LayerHandle a = host.AddLayer(Av("A", {0, 0, 0, 0}));
    // Takes the name that the first copy of A would otherwise get.
    LayerHandle starred = host.AddLayer(Av("A*1", {0, 0, 0, 0}));
    std::string error;
    ASSERT_TRUE(host.Load(BesideTest("good_plugin.dll"), &error)) << error;
    ASSERT_EQ(host.RunEntry(), kHostNoError);
    host.PickCommand();
    host.SetChecked(224, true);
    host.Click(3);
    // The selection is set again because copying by command leaves a copy selected, and the second
    // click would then duplicate that one.
    host.SetSelection({a});
    host.Click(3);
    std::vector<std::string> names;
    for (LayerHandle layer : host.Layers()) names.push_back(host.Layer(layer).name);
    // The first click makes A*2, since A*1 is taken, and A*1*1. The second makes A*3, which goes
    // directly above A and so below the older A*2.
    EXPECT_EQ(names, (std::vector<std::string>{"A*2", "A*3", "A", "A*1*1", "A*1"}));
    // The name must still lead to the layer that had it from the start.
    EXPECT_EQ(host.FindLayer("A*1"), starred);
    host.RunDeath();
    host.Unload();
    EXPECT_TRUE(host.Violations().empty()) << Describe(host.Violations());
  }
}

TEST_F(HostTest, MovingALayerCountsAsAChange) {
  LoadGood();
  host.PickCommand();
  host.SetSelection({a});
  // Radio 501 sends the layer to the bottom, below the camera.
  host.SetChecked(501, true);
  host.Click(3);
  EXPECT_EQ(host.Layers(), (std::vector<LayerHandle>{b, cam, a}));
  // Indices count from 0 at the top, so the last of three layers has index 2.
  EXPECT_EQ(host.Layer(a).index, 2);
  // The move counts beside the position being set, which is recorded even though the offset is 0.
  EXPECT_EQ(host.UndoGroups()[0].changes, 2);
  Finish();
  ExpectClean();
}

TEST_F(HostTest, KeysHoldTheValueSetAtTheirTime) {
  LoadGood();
  host.PickCommand();
  host.SetSelection({a});
  host.SetChecked(524, true);
  host.Type(210, "10");
  // Each click adds 10 to the value at the current time: 110 at time 0, then 120 at time 2, where
  // the first key's value still held, then 130 at time 4.
  host.Click(3);
  host.SetCurrentTime({2, 1});
  host.Click(3);
  host.SetChecked(524, false);
  host.SetCurrentTime({4, 1});
  host.Click(3);  // no key asked: a keyed stream still records the change at this time
  StreamState s = host.Stream(a, kStreamPosition);
  ASSERT_EQ(s.keys.size(), 3u);
  EXPECT_EQ(s.keys[0].value[0], 110);
  EXPECT_EQ(s.keys[1].value[0], 120);
  EXPECT_EQ(s.keys[1].time.value, 2);
  EXPECT_EQ(s.keys[2].value[0], 130);
  host.SetCurrentTime({3, 1});
  // Time 3 lies halfway between the keys at 2 and 4, so the value is halfway between 120 and 130.
  EXPECT_EQ(host.Stream(a, kStreamPosition).value[0], 125);  // between keys
  Finish();
  ExpectClean();
}

TEST(HostActiveItemTest, WithoutAnActiveCompositionNothingChanges) {
  for (ActiveItem active : {ActiveItem::kFootage, ActiveItem::kNone}) {
    Host host;
    LayerHandle a = host.AddLayer(Av("A", {100, 200, 0, 0}));
    host.SetActive(active);
    std::string error;
    ASSERT_TRUE(host.Load(BesideTest("good_plugin.dll"), &error)) << error;
    host.RunEntry();
    host.PickCommand();
    host.Type(210, "10");
    host.Click(3);
    EXPECT_EQ(host.Stream(a, kStreamPosition).value[0], 100);
    // Not even an empty undo group may be left behind when there is no composition to work on.
    EXPECT_TRUE(host.UndoGroups().empty());
    host.RunUpdateMenu();
    EXPECT_FALSE(host.Menu()->enabled);
    // Starts as true so that the check below proves PickCommand wrote false, having met a disabled
    // menu item.
    bool picked = true;
    host.PickCommand(&picked);
    EXPECT_FALSE(picked);
    host.Unload();
    EXPECT_TRUE(host.Violations().empty()) << Describe(host.Violations());
  }
}

TEST(HostEntryTest, AWithheldRegisterSuiteFailsTheEntryWith516) {
  Host host;
  host.Withhold(kRegisterSuiteName, kRegisterSuiteVersion);
  std::string error;
  ASSERT_TRUE(host.Load(BesideTest("good_plugin.dll"), &error)) << error;
  EXPECT_EQ(host.RunEntry(), kHostErrMissingSuite);
  host.Unload();
  // An entry that fails halfway must still give back what it had acquired.
  EXPECT_TRUE(host.Violations().empty()) << Describe(host.Violations());
}

TEST(HostEntryTest, CommandZeroIsHandedOutWhenAsked) {
  Host host;
  // Makes the host hand out 0 as the new command, which the plug-in treats as a failure to get
  // one.
  host.SetNextCommand(0);
  std::string error;
  ASSERT_TRUE(host.Load(BesideTest("good_plugin.dll"), &error)) << error;
  EXPECT_EQ(host.RunEntry(), kHostNoError);
  // The entry itself succeeds; the trouble shows as a single report to the user and a menu without
  // the item.
  ASSERT_EQ(host.Reports().size(), 1u);
  EXPECT_EQ(host.Reports()[0].text, "Could not add menu item.");
  EXPECT_EQ(host.Reports()[0].pluginId, 1);
  EXPECT_TRUE(host.MenuItems().empty());
  host.Unload();
}

TEST(HostEntryTest, AMissingDllOrEntryIsAnError) {
  Host host;
  std::string error;
  EXPECT_FALSE(host.Load(BesideTest("no_such_plugin.dll"), &error));
  EXPECT_NE(error.find("cannot load"), std::string::npos);
  // A system library that loads without trouble but has no plug-in entry point, which separates
  // this error from the one above.
  EXPECT_FALSE(host.Load("user32.dll", &error));
  EXPECT_NE(error.find("does not export PluginEntry"), std::string::npos);
  EXPECT_FALSE(host.Loaded());
}

TEST_F(HostTest, AnInjectedFailureHitsTheNthCallOnly) {
  // The fault names a suite, its version, a function slot, the call number to hit, the error to
  // return and whether later calls fail as well.
  host.AddFault({kStreamSuiteName, kStreamSuiteVersion, 14, 2, 7, false});
  LoadGood();
  host.PickCommand();
  host.Type(210, "10");
  host.Click(3);
  EXPECT_EQ(X(a), 110);
  EXPECT_EQ(X(b), 300);  // the second set failed
  // These are the third and fourth calls, past the fault, so both layers move: 110 to 120 and 300
  // to 310.
  host.Click(3);
  EXPECT_EQ(X(a), 120);
  EXPECT_EQ(X(b), 310);
  Finish();
  ExpectClean();
}

TEST_F(HostTest, AnAlwaysFaultHitsEveryCallFromTheNthOn) {
  host.AddFault({kStreamSuiteName, kStreamSuiteVersion, 14, 2, 7, true});
  LoadGood();
  host.PickCommand();
  host.Type(210, "10");
  host.Click(3);
  host.Click(3);
  // The first click's call for this layer is number 1 and succeeds. Its next call is number 3, and
  // with the last field true that one fails too.
  EXPECT_EQ(X(a), 110);
  EXPECT_EQ(X(b), 300);
  Finish();
  ExpectClean();
}

TEST_F(HostTest, FailedGivingBackStillGivesBack) {
  // Slot 1 of the basic suite is the release and slot 0 the acquire, as the next test uses it.
  host.AddFault({kBasicSuiteLabel, 0, 1, 1, 9, true});  // every release fails
  host.AddFault({kStreamSuiteName, kStreamSuiteVersion, 6, 1, 9, true});
  host.AddFault({kUtilitySuiteName, kUtilitySuiteVersion, 6, 1, 9, true});
  LoadGood();
  host.PickCommand();
  host.Click(3);
  Finish();
  ExpectClean();
  // The error is returned, yet the host counts the suite or stream as given back. The plug-in must
  // therefore carry on without treating it as still held.
  EXPECT_EQ(host.HeldSuites(), 0u);
  EXPECT_EQ(host.OpenStreams(), 0u);
}

TEST(HostFaultTest, AFailedFirstAcquireFailsTheEntry) {
  Host host;
  // Switched on before the entry runs, so that its very first call is in the log.
  host.KeepCalls(true);
  host.AddFault({kBasicSuiteLabel, 0, 0, 1, kHostErrMissingSuite, false});
  std::string error;
  ASSERT_TRUE(host.Load(BesideTest("good_plugin.dll"), &error)) << error;
  EXPECT_EQ(host.RunEntry(), kHostErrMissingSuite);
  ASSERT_FALSE(host.Calls().empty());
  EXPECT_EQ(host.Calls()[0].detail, "acquire AEGP Register Suite 6");
  host.Unload();
}

TEST_F(HostTest, HandlesFollowCreationOrder) {
  LayerHandle later = host.AddLayer(Av("D", {0, 0, 0, 0}));
  // The handles are compared as integers, because ordering unrelated pointers with < is not
  // specified by the language.
  EXPECT_LT(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b));
  EXPECT_LT(reinterpret_cast<uintptr_t>(b), reinterpret_cast<uintptr_t>(cam));
  EXPECT_LT(reinterpret_cast<uintptr_t>(cam), reinterpret_cast<uintptr_t>(later));
  host.RemoveLayer(later);
  EXPECT_EQ(host.FindLayer("D"), nullptr);
  EXPECT_EQ(host.Layers().size(), 3u);
}

TEST_F(HostTest, TheMisbehavingPluginTripsEveryCheck) {
  LoadBad();
  host.PickCommand();
  // The plug-in misbehaves by design during the entry, the command and the shutdown, so the
  // violations are read after Finish.
  Finish();
  std::set<std::string> seen;
  for (const Violation& v : host.Violations()) {
    seen.insert(v.check);
    EXPECT_FALSE(v.reason.empty());
    // Describe prints one violation per line, which a line break inside a reason would spoil.
    EXPECT_EQ(v.reason.find('\n'), std::string::npos);
  }
  for (const char* check :
       {kCheckSuiteLeak, kCheckUnmatchedRelease, kCheckSuiteNotHeld, kCheckStreamLeak, kCheckCollectionLeak,
        kCheckBadHandle, kCheckUnbalancedUndo, kCheckChangeOutsideUndo, kCheckNonFinite, kCheckWrongThread,
        kCheckBadArgument, kCheckWindowLeak})
    EXPECT_TRUE(seen.count(check)) << check << "\n" << Describe(host.Violations());
  // Both collections leak: the extra one at the hook's return, the selection at unload.
  EXPECT_EQ(host.CountViolations(kCheckCollectionLeak), 2u) << Describe(host.Violations());
  EXPECT_EQ(host.CountViolations(kCheckSuiteLeak), 1u) << Describe(host.Violations());
  // The NaN was refused: the value set before it stands.
  EXPECT_EQ(host.Stream(a, kStreamPosition).value, (Vec4{1, 2, 3, 0}));
  // The group was opened but never ended, and it counts 0 changes because the value that did get
  // through was set outside it.
  ASSERT_EQ(host.UndoGroups().size(), 1u);
  EXPECT_FALSE(host.UndoGroups()[0].ended);
  EXPECT_EQ(host.UndoGroups()[0].changes, 0);
}

}  // namespace
}  // namespace hostsim
