/*
 * Keeps the state of the one live host and turns misuse by the plug-in into journalled violations.
 * Calls into the plug-in are bracketed by EnterPlugin and LeavePlugin, normally through a
 * PluginCall, which maintain a stack of call names and switch the clock with it. The top name
 * supplies the context in violation texts, and emptying the stack triggers the leak and undo
 * checks. Suites find the state through Current(), so it must be constructed before they are
 * called and outlive their use.
 */
#include "host_state.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app_suite.h"
#include "workspace_panel_suite.h"

namespace hostsim {

namespace {

// Not owned: the constructor sets it and the destructor clears it, so a new host can be made once
// the old one is gone.
HostState* gCurrent = nullptr;

// The room the host offers the snap-size callback.
constexpr int32_t kSnapSizeRoom = 8;
// The container keeps this size unless the snap-size callback offers a first size with both sides
// positive.
constexpr int kDefaultPanelWidth = 600;
constexpr int kDefaultPanelHeight = 400;

// Name and version must both match; another version of the same suite gets no allowance in
// CheckReturn.
bool LongLived(const SuiteHold& hold) {
  return (hold.name == kWorkspacePanelSuiteName && hold.version == kWorkspacePanelSuiteVersion) ||
         (hold.name == kAppSuiteName && hold.version == kAppSuiteVersion);
}

std::string SuiteLabel(const std::string& name, int32_t version) {
  return "\"" + name + "\" " + std::to_string(version);
}

}  // namespace

HostState& Current() {
  if (!gCurrent) {
    std::fprintf(stderr, "hostsim: a suite was called with no host alive\n");
    std::abort();
  }
  return *gCurrent;
}

bool HasCurrent() { return gCurrent != nullptr; }

// Members are initialised in the order the class declares them, so handles must stay declared
// before project, which is built on it. The constructing thread becomes the UI thread.
HostState::HostState(const HostOptions& opts)
    : options(opts),
      uiThread(GetCurrentThreadId()),
      clock(opts.clockCounter ? HostClock(opts.clockCounter, opts.clockTicksPerSecond) : HostClock()),
      project(handles) {
  if (gCurrent) {
    std::fprintf(stderr, "hostsim: only one Host may exist at a time\n");
    std::abort();
  }
  gCurrent = this;
}

HostState::~HostState() { gCurrent = nullptr; }

std::string HostState::Context() const { return callStack_.empty() ? "no call into the plug-in" : callStack_.back(); }

void HostState::EnterPlugin(const std::string& what, ClockSide side) {
  callStack_.push_back(what);  // the host's bookkeeping, on the host's time
  clock.Enter(side);
}

// The clock is switched first, so that the bookkeeping and the checks are not charged to the side
// being left. The name is copied because pop_back destroys the original. With "window messages"
// holding a nested "the command hook (command 7)", leaving the hook checks nothing; leaving the
// messages runs CheckReturn. Each call needs a matching EnterPlugin, as back() on an empty stack
// is undefined.
void HostState::LeavePlugin() {
  clock.LeavePlugin();
  std::string what = callStack_.back();
  callStack_.pop_back();
  if (callStack_.empty()) CheckReturn(what);
}

void HostState::Violate(const std::string& check, const std::string& reason) { journal.Violate(check, reason); }

bool HostState::Live(uint64_t handle, HandleKind kind, const std::string& op) {
  HandleRegistry::Status status = handles.Check(handle, kind);
  if (status == HandleRegistry::Status::kLive) return true;
  std::string what;
  HandleKind actual;
  switch (status) {
    case HandleRegistry::Status::kUnknown: what = "an unknown handle"; break;
    case HandleRegistry::Status::kDead: what = std::string("a disposed or deleted ") + HandleKindName(kind); break;
    case HandleRegistry::Status::kWrongKind:
      // Only this case fills in actual, so the other cases must not read it.
      handles.KindOf(handle, &actual);
      what = std::string("a ") + HandleKindName(actual) + " handle";
      break;
    case HandleRegistry::Status::kLive: break;
  }
  char value[32];
  std::snprintf(value, sizeof value, "0x%llx", static_cast<unsigned long long>(handle));
  Violate(kCheckBadHandle, op + " in " + Context() + ": " + what + " (" + value + ") given as the " +
                               HandleKindName(kind));
  return false;
}

bool HostState::NotNull(const void* pointer, const char* argument, const std::string& op) {
  if (pointer) return true;
  Violate(kCheckBadArgument, op + " in " + Context() + ": " + argument + " is null");
  return false;
}

bool HostState::OwnId(int32_t plugin_id, const std::string& op) {
  if (plugin_id == options.pluginId) return true;
  Violate(kCheckBadArgument, op + " in " + Context() + ": plug-in id " + std::to_string(plugin_id) +
                                 " is not the plug-in's (" + std::to_string(options.pluginId) + ")");
  return false;
}

void HostState::Change(const std::string& what) {
  if (callStack_.empty()) return;  // the host's own change for the user
  if (openUndo.empty()) {
    Violate(kCheckChangeOutsideUndo, what + " in " + Context() + " while no undo group was open");
    return;
  }
  // With nested groups only the innermost open one counts the change.
  ++undoGroups[openUndo.back()].changes;
}

std::string HostState::LayerLabel(uint64_t layer) const {
  const ProjectLayer* l = project.FindLayer(layer);
  return l ? "layer \"" + l->name + "\"" : "a deleted layer";
}

// Each acquisition adds its own entry, so a suite acquired twice must be released twice.
void HostState::Hold(const std::string& name, int32_t version) { holds.push_back({name, version, Context(), false}); }

// Searches from the end and drops the newest match, so the contexts of the older acquisitions
// remain for leak reports. False means the suite was not held in that version.
bool HostState::Unhold(const std::string& name, int32_t version) {
  for (size_t i = holds.size(); i-- > 0;) {
    if (holds[i].name == name && holds[i].version == version) {
      holds.erase(holds.begin() + i);
      return true;
    }
  }
  return false;
}

bool HostState::Holds(std::string_view name, int32_t version) const {
  for (const SuiteHold& h : holds)
    if (h.name == name && h.version == version) return true;
  return false;
}

// Open groups are kept as indexes, which stay valid when undoGroups grows and moves its elements.
void HostState::StartUndo(const std::string& name) {
  undoGroups.push_back({name, 0, false});
  openUndo.push_back(undoGroups.size() - 1);
}

bool HostState::EndUndo() {
  if (openUndo.empty()) return false;
  undoGroups[openUndo.back()].ended = true;
  openUndo.pop_back();
  return true;
}

// Until the death hooks run, one hold of each of the two long-lived suites may outlast a call. If
// the app suite is held twice, the older hold uses up the allowance and the second is reported;
// once deathRan is set, both are.
void HostState::CheckReturn(const std::string& what) {
  int panel_allowance = deathRan ? 0 : 1;
  int app_allowance = deathRan ? 0 : 1;
  for (SuiteHold& h : holds) {
    if (LongLived(h)) {
      int& allowance = h.name == kAppSuiteName ? app_allowance : panel_allowance;
      if (allowance > 0) {
        --allowance;
        continue;
      }
    }
    // The flag keeps one leak from being reported again after every later call.
    if (h.reported) continue;
    h.reported = true;
    Violate(kCheckSuiteLeak, SuiteLabel(h.name, h.version) + " acquired in " + h.context +
                                 " was not released when " + what + " returned");
  }
  // The dialog may keep one selection collection between calls: the newest one alive.
  uint64_t kept = 0;
  // The map is sorted by handle, so the last match has the highest one: of selection collections 5
  // and 9, 9 is kept and 5 reported.
  for (const auto& [handle, c] : collections)
    if (c.selection) kept = handle;
  for (auto& [handle, c] : collections) {
    if (c.reported || handle == kept) continue;
    c.reported = true;
    Violate(kCheckCollectionLeak, "a collection made in " + c.context + " was not disposed when " + what + " returned");
  }
  // Groups left open are dropped here without being marked ended, so they neither take in later
  // changes nor pass for properly closed ones.
  while (!openUndo.empty()) {
    Violate(kCheckUnbalancedUndo, "undo group \"" + undoGroups[openUndo.back()].name + "\" was not ended when " + what +
                                      " returned");
    openUndo.pop_back();
  }
}

// No allowance applies here: long-lived suites and the kept selection collection are reported too.
// Marking them matters because the call that then frees the module runs CheckReturn once more.
// Streams are checked only here, since they may stay open between calls.
void HostState::CheckUnload() {
  for (const auto& [handle, s] : streams)
    Violate(kCheckStreamLeak, std::string(StreamName(s.streamId)) + " stream of " + LayerLabel(s.layer) +
                                  " opened in " + s.context + " was never disposed");
  for (auto& [handle, c] : collections) {
    if (c.reported) continue;
    c.reported = true;
    Violate(kCheckCollectionLeak, std::string(c.selection ? "the selection collection" : "a collection") +
                                      " made in " + c.context + " was never disposed");
  }
  for (SuiteHold& h : holds) {
    if (h.reported) continue;
    h.reported = true;
    Violate(kCheckSuiteLeak, SuiteLabel(h.name, h.version) + " acquired in " + h.context + " was never released");
  }
}

// Hooks for this very command run before those registered for 0, which take any command. For
// command 7 and hooks registered as 0, 7, 0, the second runs first, then the first and third. The
// entries are copied, so a hook may register more while this runs. The result is that of the last
// hook called, not the last error.
HostError HostState::DispatchCommand(int32_t command, bool* handled) {
  std::vector<CommandHookEntry> order;
  // Without the test for 0, command 0 would put the all-commands hooks in the list twice.
  for (const CommandHookEntry& e : commandHooks)
    if (e.command == command && command != 0) order.push_back(e);
  for (const CommandHookEntry& e : commandHooks)
    if (e.command == 0) order.push_back(e);
  HostError result = kHostNoError;
  uint8_t done = 0;
  for (const CommandHookEntry& e : order) {
    std::string what = e.command == 0 ? "the all-commands hook (command " + std::to_string(command) + ")"
                                       : "the command hook (command " + std::to_string(command) + ")";
    PluginCall call(*this, what);
    result = e.hook(globalRefcon, e.refcon, command, e.priority, done, &done);
    // The first hook to set done ends the dispatch; until then each hook receives the value left
    // by the one before.
    if (done) break;
  }
  if (handled) *handled = done != 0;
  return result;
}

HostError HostState::OpenPanelFor(const std::string& match_name) {
  const PanelHookEntry* entry = nullptr;
  // There is no break, so the latest registration under a name wins.
  for (const PanelHookEntry& e : panelHooks)
    if (e.matchName == match_name) entry = &e;
  if (!entry) return kHostErrGeneric;
  // A copy, because the hook may register further panels and so move the vector's elements.
  PanelHookEntry hook = *entry;
  panel.container = windows.MakeContainer(kDefaultPanelWidth, kDefaultPanelHeight);
  panel.handle = handles.Make(HandleKind::kPanel);
  panel.matchName = match_name;
  panel.functions = {};
  panel.refcon = nullptr;
  HostError result;
  {
    PluginCall call(*this, "the create-panel hook");
    result = hook.hook(globalRefcon, hook.refcon, panel.container, AsHandle<PanelHandle>(panel.handle),
                       &panel.functions, &panel.refcon);
  }
  if (result != kHostNoError)
    journal.Warn("the create-panel hook returned " + std::to_string(result));
  // Lay the panel out at the size the plug-in prefers, as a host does when it docks it.
  PanelSize sizes[kSnapSizeRoom] = {};
  int32_t count = kSnapSizeRoom;
  // The container is tested again because it is gone if the panel was closed during the hook. An
  // error from the hook does not close the panel, so the layout still goes ahead.
  if (panel.container && panel.functions.snap_sizes) {
    {
      PluginCall call(*this, "the panel's snap-size callback");
      panel.functions.snap_sizes(panel.refcon, sizes, &count);
    }
    if (count >= 1 && sizes[0].width > 0 && sizes[0].height > 0) {
      // MoveWindow sends its size messages before it returns, so plug-in code may run inside it
      // and needs a context.
      PluginCall call(*this, "the host sizing the panel");
      MoveWindow(panel.container, 0, 0, sizes[0].width, sizes[0].height, TRUE);
    }
  }
  return result;
}

// The panel's record is cleared before the window is destroyed. Destruction sends messages
// synchronously, and plug-in code run by them must find the panel closed and its handle dead; a
// nested ClosePanel then returns at once.
void HostState::ClosePanel(const std::string& why) {
  if (!panel.container) return;
  HWND container = panel.container;
  handles.Kill(panel.handle);
  panel = OpenPanel{};
  PluginCall call(*this, why);
  DestroyWindow(container);
}

}  // namespace hostsim
