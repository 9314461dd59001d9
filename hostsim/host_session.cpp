// The Host's session calls: loading, the entry, the hooks, the panel, death and unload.
#include <windows.h>

#include "dialog_view.h"
#include "host.h"
#include "host_state.h"
#include "leftover_windows.h"
#include "suites/suite_tables.h"

namespace hostsim {

// A second plug-in is refused until Unload has freed the first, and a call from a thread other
// than the one that constructed the state is refused too. A caller may pass a null error: the text
// then lands in a local string and is dropped.
bool Host::Load(const std::string& path, std::string* error) {
  std::string ignored;
  if (state_->module.loaded()) {
    (error ? *error : ignored) = "a plug-in is already loaded";
    return false;
  }
  if (GetCurrentThreadId() != state_->uiThread) {
    (error ? *error : ignored) = "load from the host's own thread";
    return false;
  }
  bool loaded;
  {
    // The block ends the call, and with it the leak checks made on return, before the result is
    // handed back.
    PluginCall call(*state_, "loading the plug-in");
    loaded = state_->module.Load(path, error ? error : &ignored);
  }
  return loaded;
}

bool Host::Loaded() const { return state_->module.loaded(); }
HMODULE Host::PluginModule() const { return state_->module.module(); }

HostError Host::RunEntry() {
  HostState& s = *state_;
  if (!s.module.loaded()) {
    s.journal.Warn("no plug-in is loaded: PluginEntry not called");
    return kHostErrGeneric;
  }
  HostError result;
  {
    PluginCall call(s, "PluginEntry");
    result = s.module.entry()(&kBasicSuiteTable, s.options.majorVersion, s.options.minorVersion, s.options.pluginId,
                              &s.globalRefcon);
  }
  // Set whatever the entry returned, so Unload runs the death hooks even after an entry that
  // reported an error.
  s.entryRan = true;
  PumpMessages();
  return result;
}

// Picks the first menu item only. An empty menu and a disabled item both give a warning and
// kHostNoError, so only picked tells them from a command that ran.
HostError Host::PickCommand(bool* picked) {
  HostState& s = *state_;
  if (picked) *picked = false;
  if (s.menu.empty()) {
    s.journal.Warn("the plug-in has no menu item to pick");
    return kHostNoError;
  }
  const MenuItem& item = s.menu.front();
  if (!item.enabled) {
    s.journal.Warn("the menu item \"" + item.text + "\" is disabled: not picked");
    return kHostNoError;
  }
  if (picked) *picked = true;
  return RunCommand(item.command);
}

HostError Host::RunCommand(int32_t command, bool* handled) {
  HostError result = state_->DispatchCommand(command, handled);
  PumpMessages();
  return result;
}

HostError Host::RunIdle(int32_t* max_sleep) {
  HostState& s = *state_;
  HostError result = kHostNoError;
  int32_t sleep = 1000;
  // The loop walks a copy, because a hook that registers another may make the vector reallocate; a
  // hook added now first runs at the next idle. All hooks share one sleep value, starting at 1000,
  // and each sees what the one before left there.
  for (const auto& hook : std::vector<HookEntry<IdleHookFunc>>(s.idleHooks)) {
    PluginCall call(s, "the idle hook");
    HostError r = hook.hook(s.globalRefcon, hook.refcon, &sleep);
    // The last error wins and a later success does not clear it: results 0, 5, 0 return 5.
    if (r != kHostNoError) result = r;
  }
  if (max_sleep) *max_sleep = sleep;
  PumpMessages();
  return result;
}

HostError Host::RunUpdateMenu() {
  HostState& s = *state_;
  HostError result = kHostNoError;
  for (const auto& hook : std::vector<HookEntry<UpdateMenuHookFunc>>(s.updateMenuHooks)) {
    PluginCall call(s, "the update-menu hook");
    HostError r = hook.hook(s.globalRefcon, hook.refcon, 0);
    if (r != kHostNoError) result = r;
  }
  PumpMessages();
  return result;
}

// False means only that no panel hook is registered; an error from the create-panel hook is
// journalled by OpenPanelFor and not returned here.
bool Host::TogglePanel() {
  HostState& s = *state_;
  if (s.panel.container) {
    s.ClosePanel("the user closing the panel");
  } else {
    if (!s.HasPanelHook()) return false;
    s.OpenPanelFor(s.panelHooks.front().matchName);
  }
  PumpMessages();
  return true;
}

bool Host::PanelOpen() const { return state_->panel.container != nullptr; }

std::vector<PanelSize> Host::PanelSnapSizes() {
  HostState& s = *state_;
  std::vector<PanelSize> sizes;
  if (!s.panel.container || !s.panel.functions.snap_sizes) return sizes;
  PanelSize room[8] = {};
  int32_t count = 8;
  {
    PluginCall call(s, "the panel's snap-size callback");
    s.panel.functions.snap_sizes(s.panel.refcon, room, &count);
  }
  // The callback may write any number into count, so both bounds are needed: 12 still copies 8
  // entries, and a negative count copies none.
  for (int32_t i = 0; i < count && i < 8; ++i) sizes.push_back(room[i]);
  return sizes;
}

HostError Host::RunDeath() {
  HostState& s = *state_;
  // The hooks run once per host; a repeated call does nothing and reports success, even if the
  // first run returned an error.
  if (s.deathRan) return kHostNoError;
  // From here on the long-lived suites must have been given back when a call returns.
  s.deathRan = true;
  HostError result = kHostNoError;
  for (const auto& hook : std::vector<HookEntry<DeathHookFunc>>(s.deathHooks)) {
    PluginCall call(s, "the death hook");
    HostError r = hook.hook(s.globalRefcon, hook.refcon);
    if (r != kHostNoError) result = r;
  }
  PumpMessages();
  return result;
}

// The order matters. Windows must go while the module is loaded, since their procedures are code
// inside it, and a window class can be unregistered only once no window uses it. The leak check
// follows, so that whatever the plug-in releases while its windows are destroyed is not reported.
void Host::Unload() {
  HostState& s = *state_;
  if (!s.module.loaded()) return;
  if (s.entryRan && !s.deathRan) RunDeath();
  s.ClosePanel("the host closing the panel at unload");
  DestroyLeftoverWindows(s);
  UnregisterClassA(kDialogClassName, s.module.module());
  s.CheckUnload();
  {
    PluginCall call(s, "unloading the plug-in");
    s.module.Free();
  }
  // These entries hold function pointers into the module just freed, so none may remain to be
  // called.
  s.commandHooks.clear();
  s.updateMenuHooks.clear();
  s.idleHooks.clear();
  s.deathHooks.clear();
  s.panelHooks.clear();
}

HWND Host::MainWindow() const { return state_->windows.main(); }
HWND Host::PanelContainer() const { return state_->panel.container; }
std::string Host::PanelTitle() const { return state_->panelTitle; }

}  // namespace hostsim
