// Whose time is whose: the clock's frames on a counter the test moves itself, and a click
// whose window-system work and dialog-procedure work are known, on good_plugin's dialog.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "host.h"
#include "hostapi.h"

namespace hostsim {
namespace {

// The counter: ticks the test adds by hand, one per second.
int64_t gTicks = 0;
int64_t Ticks() { return gTicks; }

TEST(HostClockTest, BooksEachSpanToTheInnermostFrameAndCountsFramesByWhereTheyWereEntered) {
  gTicks = 0;
  HostClock clock(Ticks, 1);
  gTicks += 7;  // outside every frame: no one's
  clock.Enter(ClockSide::kPlatform);
  gTicks += 500;
  clock.EnterPlugin();
  gTicks += 30;
  clock.EnterHost();
  gTicks += 100;
  clock.EnterPlugin();  // a host operation that calls back into the plug-in
  gTicks += 4;
  clock.LeavePlugin();
  clock.LeaveHost();
  gTicks += 20;
  clock.LeavePlugin();
  gTicks += 200;
  clock.Leave();
  gTicks += 9;
  EXPECT_EQ(clock.Seconds(ClockSide::kPlatform), 700);
  EXPECT_EQ(clock.PluginSeconds(), 54);
  EXPECT_EQ(clock.Seconds(), 100);
  const ClockSide host = ClockSide::kHost, plugin = ClockSide::kPlugin, platform = ClockSide::kPlatform;
  EXPECT_EQ(clock.Frames(nullptr, ClockSide::kPlatform), 1);
  EXPECT_EQ(clock.Frames(&platform, ClockSide::kPlugin), 1);
  EXPECT_EQ(clock.Frames(&plugin, ClockSide::kHost), 1);
  EXPECT_EQ(clock.Frames(&host, ClockSide::kPlugin), 1);
  EXPECT_EQ(clock.Frames(&plugin, ClockSide::kPlugin), 0);
  EXPECT_EQ(clock.HostFrames(), 1);
}

TEST(HostClockTest, TheDefaultCounterOnlyGoesUp) {
  HostClock clock;
  double last = WallSeconds();
  for (int i = 0; i < 100000; ++i) {
    const double now = WallSeconds();
    ASSERT_GE(now, last) << "reading " << i;
    last = now;
  }
  clock.EnterHost();
  clock.LeaveHost();
  EXPECT_GE(clock.Seconds(), 0);
}

std::string BesideTest(const char* file) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path);
  return dir.substr(0, dir.find_last_of("\\/") + 1) + file;
}

// Known work on both sides of a click on good_plugin's Apply: the window system's handling
// of the button (the click, and a message it posts for the pump after it) and the dialog
// procedure's own.
constexpr int64_t kButtonWork = 1000;
constexpr int64_t kPumpedWork = 300;
constexpr int64_t kDialogWork = 50;
constexpr UINT kPumpedMessage = WM_APP + 7;
constexpr int32_t kApply = 3;

WNDPROC gButtonProcedure = nullptr;
WNDPROC gDialogProcedure = nullptr;

LRESULT CALLBACK Button(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == BM_CLICK) {
    gTicks += kButtonWork;
    PostMessageA(window, kPumpedMessage, 0, 0);
  }
  if (message == kPumpedMessage) {
    gTicks += kPumpedWork;
    return 0;
  }
  return CallWindowProcA(gButtonProcedure, window, message, wParam, lParam);
}

LRESULT CALLBACK Dialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kApply) gTicks += kDialogWork;
  return CallWindowProcA(gDialogProcedure, window, message, wParam, lParam);
}

struct Split {
  double platform;
  double plugin;
  double host;
};

// One Apply of good_plugin's floating dialog, the button and dialog procedures wrapped with
// the known work; the host's time of each side.
Split ClickApply(bool separatePlatformTime, WNDPROC* dialogProcedureAfter) {
  gTicks = 0;
  HostOptions options;
  options.separatePlatformTime = separatePlatformTime;
  options.clockCounter = Ticks;
  options.clockTicksPerSecond = 1;
  Host host(options);
  host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  host.AddLayer({"A", LayerType::kAV, true, 100, 100});
  std::string error;
  EXPECT_TRUE(host.Load(BesideTest("good_plugin.dll"), &error)) << error;
  host.RunEntry();
  host.PickCommand();
  HWND dialog = host.DialogWindow();
  HWND button = GetDlgItem(dialog, kApply);
  gButtonProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Button)));
  gDialogProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dialog)));
  const HostClock before = host.Clock();
  EXPECT_TRUE(host.Click(kApply));
  const HostClock& after = host.Clock();
  Split split{after.PlatformSeconds() - before.PlatformSeconds(), after.PluginSeconds() - before.PluginSeconds(),
              after.Seconds() - before.Seconds()};
  *dialogProcedureAfter = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(dialog, GWLP_WNDPROC));
  SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gDialogProcedure));
  SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gButtonProcedure));
  EXPECT_EQ(host.ValuesSet(kStreamPosition), 1) << "the Apply ran";
  host.RunDeath();
  host.Unload();
  return split;
}

TEST(PlatformTimeTest, TheWindowSystemsPartOfAClickAndThePumpIsNotThePluginsOwn) {
  WNDPROC procedureAfter = nullptr;
  const Split split = ClickApply(true, &procedureAfter);
  EXPECT_EQ(split.platform, kButtonWork + kPumpedWork);
  EXPECT_EQ(split.plugin, kDialogWork);
  EXPECT_EQ(split.host, 0);
  EXPECT_EQ(procedureAfter, Dialog) << "the host's wrapper stays on the dialog after the click";
}

TEST(PlatformTimeTest, WithoutTheSplitTheWholeClickIsThePlugins) {
  WNDPROC procedureAfter = nullptr;
  const Split split = ClickApply(false, &procedureAfter);
  EXPECT_EQ(split.platform, 0);
  EXPECT_EQ(split.plugin, kButtonWork + kPumpedWork + kDialogWork);
  EXPECT_EQ(procedureAfter, Dialog);
}

}  // namespace
}  // namespace hostsim
