// The deliverable's life in the host: entry, menu item, hooks, the dialog floating and
// docked, the selection checks and the death hook.
#include <string>
#include <vector>

#include "core_session.h"
#include "host_state.h"

namespace core_test {
namespace {

using hostsim::ActiveItem;
using hostsim::Call;
using hostsim::Fault;
using hostsim::ItemKind;

// What the entry registered, in order: the registration and command calls only.
std::vector<std::string> Registrations(const std::vector<Call>& calls) {
  // A call's place is the index of the function within its suite. Places 0 and 1 of the command
  // suite create the command and insert the menu item; later ones are dropped because they are not
  // registrations.
  std::vector<std::string> found;
  for (const Call& call : calls) {
    const bool registers = call.suite == kRegisterSuiteName ||
                           (call.suite == kCommandSuiteName && call.place <= 1) ||
                           (call.suite == kWorkspacePanelSuiteName && call.place == 0);
    if (registers) found.push_back(call.detail);
  }
  return found;
}

COLORREF PanelTextColor(const hostsim::Host& host, int32_t id) {
  const HWND control = host.Item(id).control;
  const HDC dc = GetDC(control);
  // A static control asks its parent for colours with this message while painting. Sending it by
  // hand makes the panel set the text colour on our device context, where it can be read without
  // drawing anything.
  SendMessageA(host.PanelContainer(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(control));
  const COLORREF color = GetTextColor(dc);
  // The colour has to be read before this, since the context is no longer ours afterwards.
  ReleaseDC(control, dc);
  return color;
}

class SessionTest : public CoreSession {
 protected:
  // The host calls the tool's own command hook with a handled byte of its choosing. (The
  // simulated host's dispatch always starts from 0 and goes on to the all-commands hook,
  // whose answer would hide this hook's.)
  HostError RunCommandHook(uint8_t* handled) {
    hostsim::HostState& state = hostsim::Current();
    for (const hostsim::CommandHookEntry& entry : state.commandHooks) {
      // Skips the hook registered for command 0, which would otherwise hear this command as well.
      if (entry.command != host.Menu()->command) continue;
      HostError result;
      {
        // The inner block ends the plugin call before the messages are pumped, so that work is not
        // counted as part of the hook.
        hostsim::PluginCall call(state, "the command hook");
        // The byte goes in twice: by value as the state so far, and by address for the hook's
        // answer.
        result = entry.hook(state.globalRefcon, entry.refcon, entry.command, entry.priority, *handled, handled);
      }
      host.PumpMessages();
      return result;
    }
    ADD_FAILURE() << "no hook for the tool's command";
    return kHostNoError;
  }
};

// The order matters: the death hook comes first so that later failures can still be cleaned up,
// and the command must exist before a hook can name its number. The hook for 0 listens to all
// commands.
TEST_F(SessionTest, EntryRegistersMenuItemAndHooksInOrder) {
  Start(true);
  EXPECT_EQ(Registrations(host.Calls()),
            (std::vector<std::string>{"register death hook", "new command", "insert menu command 10001",
                                      "register command hook for 10001", "register command hook for 0",
                                      "register update-menu hook", "register idle hook",
                                      "register create-panel hook for \"Vond_Testaxis v1.4\""}));
  ASSERT_TRUE(host.Menu());
  EXPECT_EQ(host.Menu()->text, "Testaxis");
  EXPECT_EQ(host.Menu()->menu, kToolMenu);
  EXPECT_EQ(host.Menu()->position, kMenuPositionEnd);
  EXPECT_EQ(host.HeldSuites(), 2u);  // the panel and application suites, until death
  EXPECT_TRUE(host.Reports().empty());
}

TEST_F(SessionTest, WithoutPanelsThereIsNoCreatePanelHook) {
  Start(false);
  const std::vector<std::string> registered = Registrations(host.Calls());
  // The eight registrations of panel mode less the create-panel hook.
  EXPECT_EQ(registered.size(), 7u);
  EXPECT_EQ(registered.back(), "register idle hook");
  EXPECT_FALSE(host.TogglePanel());
}

// One way for the entry to fail. Either commandZero is set or the fault is used, never both.
struct RegistrationFailure {
  const char* what;
  Fault fault;
  bool commandZero;
  // Can be kHostNoError although the entry stopped: a command number of 0 is a failure that
  // carries no host error code.
  HostError result;
  const char* report;
  // Judged by whether suites are still held after the entry, since the dialog object is what holds
  // them.
  bool dialogObjectMade;
};

class RegistrationFailureTest : public CoreSession,
                                public testing::WithParamInterface<RegistrationFailure> {};

// Loads the tool and runs the entry itself, because the failure has to be in place before the
// entry and the return code is what is being tested.
TEST_P(RegistrationFailureTest, IsReportedAndStopsTheEntry) {
  const RegistrationFailure& c = GetParam();
  if (c.commandZero) {
    host.SetNextCommand(0);
  } else {
    host.AddFault(c.fault);
  }
  std::string error;
  ASSERT_TRUE(host.Load(BesideTest("core_test_tool.dll"), &error)) << error;
  EXPECT_EQ(host.RunEntry(), c.result);
  ASSERT_EQ(host.Reports().size(), 1u);
  EXPECT_EQ(host.Reports()[0].text, c.report);
  EXPECT_EQ(host.Reports()[0].pluginId, 1);
  // Whichever step failed, the entry must stop before any command hook is registered.
  for (const std::string& registered : Registrations(host.Calls())) {
    EXPECT_EQ(registered.find("register command hook"), std::string::npos) << registered;
  }
  EXPECT_FALSE(host.Menu());
  EXPECT_EQ(host.HeldSuites() != 0, c.dialogObjectMade);
}

// A Fault names the suite, its version, the function's place and the code to return. The entry
// passes that code on unchanged, for example 33 for the death hook. Once the death hook is
// accepted the dialog object exists, so the later cases still hold suites.
INSTANTIATE_TEST_SUITE_P(
    Entry, RegistrationFailureTest,
    testing::Values(
        RegistrationFailure{"death hook refused", {kRegisterSuiteName, kRegisterSuiteVersion, 2, 1, 33}, false,
                            33, "Could not register death hook.", false},
        RegistrationFailure{"command 0", {}, true, kHostNoError, "Could not add menu item.", true},
        RegistrationFailure{"new command refused", {kCommandSuiteName, kCommandSuiteVersion, 0, 1, 45}, false,
                            45, "Could not add menu item.", true},
        RegistrationFailure{"menu item refused", {kCommandSuiteName, kCommandSuiteVersion, 1, 1, 44}, false, 44,
                            "Could not register command hook.", true}),
    [](const testing::TestParamInfo<RegistrationFailure>& info) {
      // GoogleTest does not accept spaces in parameter names, so they become underscores.
      std::string name = info.param.what;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST_F(SessionTest, WithoutItsCreatePanelHookTheCommandOpensTheFloatingDialog) {
  // The entry stops at a refused create-panel hook; a panel the host cannot build must not
  // leave the menu command doing nothing.
  host.AddLayer(Av("A"));
  // This is the last registration of the entry, so the menu item and the command hooks are already
  // in place when it fails and the command can still be picked.
  host.AddFault({kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion, 0, 1, 21, false});
  std::string error;
  ASSERT_TRUE(host.Load(BesideTest("core_test_tool.dll"), &error)) << error;
  EXPECT_EQ(host.RunEntry(), 21);
  ASSERT_EQ(host.Reports().size(), 1u);
  EXPECT_EQ(host.Reports()[0].text, "Could not register command hook.");
  bool picked = false;
  host.PickCommand(&picked);
  ASSERT_TRUE(picked);
  EXPECT_FALSE(host.PanelOpen());
  ASSERT_NE(host.DialogWindow(), nullptr);
  EXPECT_TRUE(host.DialogVisible());
}

// A single 3D layer of an arrangeable kind is enough, so a camera selected along with an AV layer
// does not disable the item.
TEST_F(SessionTest, MenuItemIsEnabledOnlyForEligibleSelections) {
  const LayerHandle av = host.AddLayer(Av("AV"));
  const LayerHandle flat = host.AddLayer(OfType("Flat", LayerType::kAV, false));
  const LayerHandle text = host.AddLayer(OfType("Text", LayerType::kText));
  const LayerHandle flatText = host.AddLayer(OfType("Flat text", LayerType::kText, false));
  const LayerHandle shape = host.AddLayer(OfType("Shape", LayerType::kShape));
  const LayerHandle camera = host.AddLayer(OfType("Camera", LayerType::kCamera));
  const LayerHandle light = host.AddLayer(OfType("Light", LayerType::kLight));
  Start();
  struct Case {
    const char* what;
    std::vector<LayerHandle> selection;
    bool enabled;
  } cases[] = {
      {"3D AV", {av}, true},         {"2D AV", {flat}, false},
      {"3D text", {text}, true},     {"2D text", {flatText}, false},
      {"3D shape", {shape}, true},   {"camera", {camera}, false},
      {"light", {light}, false},     {"nothing", {}, false},
      {"camera and AV", {camera, av}, true},
  };
  for (const Case& c : cases) {
    host.SetSelection(c.selection);
    EXPECT_EQ(host.RunUpdateMenu(), kHostNoError) << c.what;
    EXPECT_EQ(host.Menu()->enabled, c.enabled) << c.what;
  }
  host.SetSelection({av});
  // The selection is still the eligible AV layer, so only the kind of the active item can turn the
  // menu item off.
  host.SetActive(ActiveItem::kFootage);
  host.RunUpdateMenu();
  EXPECT_FALSE(host.Menu()->enabled) << "the active item is no composition";
}

// The mark is refreshed by the update-menu hook and not by opening or closing the dialog, hence
// the hook run before each check.
TEST_F(SessionTest, CheckMarkShowsTheVisibleFloatingDialog) {
  host.AddLayer(Av("A"));
  Start(false);
  host.RunUpdateMenu();
  EXPECT_FALSE(host.Menu()->checked);
  host.PickCommand();
  host.RunUpdateMenu();
  EXPECT_TRUE(host.Menu()->checked);
  host.CloseDialog();
  host.RunUpdateMenu();
  EXPECT_FALSE(host.Menu()->checked);
}

// An open panel must enable the item without checking it, unlike a visible floating dialog.
TEST_F(SessionTest, PanelModeNeverShowsACheckMark) {
  host.AddLayer(Av("A"));
  Start(true);
  host.PickCommand();
  ASSERT_TRUE(host.PanelOpen());
  host.RunUpdateMenu();
  EXPECT_FALSE(host.Menu()->checked);
  EXPECT_TRUE(host.Menu()->enabled);
}

TEST_F(SessionTest, UpdateMenuWithoutTheCommandSuiteReturnsTheMissingSuiteCode) {
  Start();
  // Withheld only after the entry, which needs this suite to add its own command.
  host.Withhold(kCommandSuiteName, kCommandSuiteVersion);
  EXPECT_EQ(host.RunUpdateMenu(), kHostErrMissingSuite);
}

TEST_F(SessionTest, CommandHookReturnsAThrownHostCodeAndKeepsTheHostsHandledByte) {
  host.AddLayer(Av("A"));
  Open();
  // Taken with the dialog already open, so that any surplus later must come from the failed hook
  // call.
  const size_t held = host.HeldSuites();
  host.Withhold(kLayerSuiteName, kLayerSuiteVersion5);  // the selection check throws 516
  // Both starting values are tried: a hook that wrote either 0 or 1 before failing would be caught
  // by one of them.
  for (uint8_t byte : {0, 1}) {
    uint8_t handled = byte;
    EXPECT_EQ(RunCommandHook(&handled), kHostErrMissingSuite);
    EXPECT_EQ(handled, byte);
  }
  EXPECT_EQ(host.HeldSuites(), held) << "the suites acquired on the way were given back";
  // With the suite back, the same hook succeeds and reports the command as handled, so the failure
  // left no lasting state behind.
  host.Offer(kLayerSuiteName, kLayerSuiteVersion5);
  uint8_t handled = 0;
  EXPECT_EQ(RunCommandHook(&handled), kHostNoError);
  EXPECT_EQ(handled, 1);
}

TEST_F(SessionTest, CommandHookAnswersAnyOtherExceptionAsNotHandledWithAnError) {
  host.AddLayer(Av("A"));
  Open();
  Check(kItemThrowInRefresh);
  // Starts at 1 so that the 0 below proves the hook wrote it. A host error code leaves the byte
  // alone, but other exceptions clear it.
  uint8_t handled = 1;
  EXPECT_EQ(RunCommandHook(&handled), kHostErrGeneric);
  EXPECT_EQ(handled, 0);
}

// The death hook is registered before the dialog object is made, so it can still run after this
// failure and must cope with there being no dialog.
TEST_F(SessionTest, ADialogObjectThatCannotBeMadeEndsTheEntryWithItsCode) {
  plugin = "core_unmade_dialog_tool.dll";
  std::string error;
  ASSERT_TRUE(host.Load(BesideTest(plugin), &error)) << error;
  EXPECT_EQ(host.RunEntry(), kHostErrMissingSuite);
  EXPECT_TRUE(host.Reports().empty()) << "no report of its own";
  EXPECT_EQ(Registrations(host.Calls()), (std::vector<std::string>{"register death hook"}));
  EXPECT_FALSE(host.Menu());
  EXPECT_EQ(host.RunDeath(), kHostNoError);
  EXPECT_EQ(host.HeldSuites(), 0u);
  host.Unload();
}

// Closing only hides the window. The next command must show the same handle again, or the dialog
// would be built twice.
TEST_F(SessionTest, FloatingDialogIsMadeOnceAndShownByEveryCommand) {
  host.AddLayer(Av("A"));
  Start(false);
  bool handled = false;
  EXPECT_EQ(host.RunCommand(host.Menu()->command, &handled), kHostNoError);
  EXPECT_TRUE(handled);
  const HWND window = host.DialogWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(host.DialogVisible());
  char title[64] = {};
  GetWindowTextA(window, title, sizeof title);
  EXPECT_STREQ(title, "Testaxis");
  RECT outer = {};
  GetWindowRect(window, &outer);
  // (1920 - 385) / 2 is 767.5, cut to 767, and (1040 - 590) / 2 is 225.
  EXPECT_EQ(outer.left, 767);  // a 385 x 590 dialog centred on 1920 x 1040
  EXPECT_EQ(outer.top, 225);

  host.CloseDialog();
  EXPECT_FALSE(host.DialogVisible());
  host.PickCommand();
  EXPECT_EQ(host.DialogWindow(), window);
  EXPECT_TRUE(host.DialogVisible());
}

TEST_F(SessionTest, OtherCommandsAreLeftToTheHost) {
  Start();
  // Starts as true so that the false below has to come from the dispatch.
  bool handled = true;
  EXPECT_EQ(host.RunCommand(kCommandDuplicateSelection, &handled), kHostNoError);
  EXPECT_FALSE(handled);
}

TEST_F(SessionTest, PanelIsToggledAndRebuiltWithItsTitle) {
  host.AddLayer(Av("A"));
  Start(true);
  host.PickCommand();
  ASSERT_TRUE(host.PanelOpen());
  EXPECT_EQ(host.PanelTitle(), "Testaxis");
  EXPECT_EQ(host.Item(kItemApply).kind, ItemKind::kPushButton);
  EXPECT_TRUE(host.Item(kItemApply).enabled);

  // In panel mode the command toggles: the second pick closes the panel and the third builds it
  // again. Title and items are checked anew because the controls are new while the object behind
  // them is the old one.
  host.PickCommand();
  EXPECT_FALSE(host.PanelOpen());
  host.RunIdle();  // the object lives on without a dialog

  host.PickCommand();
  ASSERT_TRUE(host.PanelOpen());
  EXPECT_EQ(host.PanelTitle(), "Testaxis");
  EXPECT_EQ(host.Item(kItemApply).kind, ItemKind::kPushButton);
  EXPECT_EQ(host.Item(kItemVersionLabel).text, "Testaxis v1.4.1");
}

TEST_F(SessionTest, IdleHookWaitsForTheFirstDialog) {
  host.AddLayer(Av("A"));
  Start(false);
  // Drops the calls made by the entry, so that an empty list means the idle hook itself asked the
  // host for nothing.
  host.ClearCalls();
  EXPECT_EQ(host.RunIdle(), kHostNoError);
  EXPECT_TRUE(host.Calls().empty());
  host.PickCommand();
  host.CloseDialog();
  host.ClearCalls();
  host.RunIdle();
  EXPECT_FALSE(host.Calls().empty()) << "a hidden dialog is kept in step too";
}

// Items are switched only when the wanted state differs from the stored one. Deselecting therefore
// has no effect before the first enabling, but greys everything out after it.
TEST_F(SessionTest, ItemsFollowTheSelectionOnceEnabledStateChanges) {
  const LayerHandle a = host.AddLayer(Av("A"));
  host.SetSelection({});
  Start(false);
  host.PickCommand();
  // The stored state starts disabled, so the first disabling finds nothing to do.
  EXPECT_TRUE(Enabled(kItemReverseOrder));
  EXPECT_TRUE(Enabled(kItemApply));

  host.SetSelection({a});
  host.RunIdle();
  EXPECT_TRUE(Enabled(kItemReverseOrder));
  EXPECT_FALSE(Enabled(kItemRepeatCount)) << "Repeat Layers is unchecked";
  EXPECT_FALSE(Enabled(kItemRepeatSequentially));

  host.SetSelection({});
  host.RunIdle();
  for (int32_t id : {kItemApply, kItemReverseOrder, kItemVersionLabel, kItemPlaneXY, kItemCameraPopup}) {
    EXPECT_FALSE(Enabled(id)) << id;
  }

  // Enabling everything again must not carry the repeat items along: they stay off as long as
  // Repeat Layers is unchecked.
  host.SetSelection({a});
  host.RunIdle();
  EXPECT_TRUE(Enabled(kItemApply));
  EXPECT_TRUE(Enabled(kItemVersionLabel));
  EXPECT_FALSE(Enabled(kItemRepeatCount));
}

// The two dependent items follow the check box at once, without waiting for an idle run.
TEST_F(SessionTest, RepeatLayersEnablesItsCountAndSequentially) {
  host.AddLayer(Av("A"));
  Open(true);
  EXPECT_TRUE(host.SetChecked(kItemRepeatLayers, true));
  EXPECT_TRUE(Enabled(kItemRepeatCount));
  EXPECT_TRUE(Enabled(kItemRepeatSequentially));
  EXPECT_TRUE(host.SetChecked(kItemRepeatLayers, false));
  EXPECT_FALSE(Enabled(kItemRepeatCount));
  EXPECT_FALSE(Enabled(kItemRepeatSequentially));
}

// The grey comes from the colour the panel answers with, so enabling a label must also restore
// that answer and not just the control's state.
TEST_F(SessionTest, PanelLabelsComeBackFromGrey) {
  const LayerHandle a = host.AddLayer(Av("A"));
  Start(true);
  host.PickCommand();
  const COLORREF normal = RGB(201, 201, 201);
  const COLORREF grey = RGB(120, 120, 120);
  EXPECT_EQ(PanelTextColor(host, kItemVersionLabel), normal);
  host.SetSelection({});
  host.RunIdle();
  EXPECT_EQ(PanelTextColor(host, kItemVersionLabel), grey);
  host.SetSelection({a});
  host.RunIdle();
  EXPECT_EQ(PanelTextColor(host, kItemVersionLabel), normal);
}

// The crop item has its own conditions on top of the dialog's general state, so each step below
// checks it apart from Apply.
TEST_F(SessionTest, CropTextNeedsLayerSuite8AndASizedLayer) {
  const LayerHandle a = host.AddLayer(Av("A", 640, 480));
  const LayerHandle text = host.AddLayer(OfType("T", LayerType::kText));
  host.SetSelection({text});
  Open(true);
  EXPECT_TRUE(Enabled(kItemApply));
  EXPECT_FALSE(Enabled(kItemCropText)) << "no selected layer with a source";

  host.SetSelection({a, text});
  host.RunIdle();
  EXPECT_TRUE(Enabled(kItemCropText));

  // No composition: the dialog greys out, but the item keeps the last sizes found.
  host.SetActive(ActiveItem::kNone);
  host.RunIdle();
  EXPECT_FALSE(Enabled(kItemApply));
  EXPECT_TRUE(Enabled(kItemCropText));

  host.SetActive(ActiveItem::kComposition);
  // Losing this version costs the crop item alone; the rest of the dialog goes on working without
  // it.
  host.Withhold(kLayerSuiteName, kLayerSuiteVersion8);
  host.RunIdle();
  EXPECT_TRUE(Enabled(kItemApply));
  EXPECT_FALSE(Enabled(kItemCropText));
}

// After death nothing may remain: no window, no acquired suite and no layer collection left open.
TEST_F(SessionTest, DeathHookTakesTheDialogAndTheSuites) {
  host.AddLayer(Av("A"));
  Open(false);
  ASSERT_NE(host.DialogWindow(), nullptr);
  EXPECT_EQ(host.RunDeath(), kHostNoError);
  EXPECT_EQ(host.DialogWindow(), nullptr);
  EXPECT_EQ(host.HeldSuites(), 0u);
  EXPECT_EQ(host.OpenCollections(), 0u);
}

// The same release has to happen when the controls sit in the host's panel instead of a window of
// the tool's own.
TEST_F(SessionTest, DeathHookWithThePanelOpen) {
  host.AddLayer(Av("A"));
  Start(true);
  host.PickCommand();
  ASSERT_TRUE(host.PanelOpen());
  EXPECT_EQ(host.RunDeath(), kHostNoError);
  EXPECT_EQ(host.HeldSuites(), 0u);
  EXPECT_EQ(host.OpenCollections(), 0u);
}

}  // namespace
}  // namespace core_test
