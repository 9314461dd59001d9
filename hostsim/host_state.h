// Everything the simulated host holds while a plug-in runs, and the strict bookkeeping
// that turns misuse into violations. The suites reach it through Current().
#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fault_plan.h"
#include "host_clock.h"
#include "handle_registry.h"
#include "host.h"
#include "host_windows.h"
#include "journal.h"
#include "plugin_module.h"
#include "project.h"

namespace hostsim {

struct CommandHookEntry {
  int32_t command;
  int32_t priority;
  CommandHookFunc hook;
  void* refcon;
};

template <typename Func>
struct HookEntry {
  Func hook;
  void* refcon;
};

struct PanelHookEntry {
  std::string matchName;
  CreatePanelHookFunc hook;
  void* refcon;
};

// The one panel the host shows, while it is open.
struct OpenPanel {
  HWND container = nullptr;
  uint64_t handle = 0;
  std::string matchName;
  PanelFunctions functions{};
  void* refcon = nullptr;
};

struct SuiteHold {
  std::string name;
  int32_t version;
  std::string context;
  bool reported;
};

struct OpenStream {
  uint64_t layer;
  int32_t streamId;
  std::string context;
};

struct LiveCollection {
  std::vector<CollectionItem> items;
  bool selection;
  std::string context;
  bool reported;
};

class HostState {
 public:
  explicit HostState(const HostOptions& options);
  ~HostState();

  // ---- The call stack into the plug-in ----
  // The innermost call the host made into the plug-in ("the idle hook"), or "no call".
  std::string Context() const;
  void EnterPlugin(const std::string& what, ClockSide side = ClockSide::kPlugin);
  // Whose time a user's action through the window system is, outside the dialog procedure.
  ClockSide WindowSystemSide() const {
    return options.separatePlatformTime ? ClockSide::kPlatform : ClockSide::kPlugin;
  }
  // Leaving the outermost call runs the checks that hold whenever the plug-in has returned.
  void LeavePlugin();

  // ---- Strictness helpers for the suites ----
  void Violate(const std::string& check, const std::string& reason);
  // False (and a violation) unless the handle is live and of that kind.
  bool Live(uint64_t handle, HandleKind kind, const std::string& op);
  bool NotNull(const void* pointer, const char* argument, const std::string& op);
  bool OwnId(int32_t plugin_id, const std::string& op);
  // A change to the project: counted in the open undo group, or a violation.
  void Change(const std::string& what);
  std::string LayerLabel(uint64_t layer) const;  // "layer \"A\""

  // ---- Suites held ----
  void Hold(const std::string& name, int32_t version);
  bool Unhold(const std::string& name, int32_t version);
  bool Holds(std::string_view name, int32_t version) const;

  // ---- Undo ----
  void StartUndo(const std::string& name);
  bool EndUndo();

  // ---- Hooks the host calls ----
  HostError DispatchCommand(int32_t command, bool* handled);
  HostError OpenPanelFor(const std::string& match_name);
  void ClosePanel(const std::string& why);
  bool HasPanelHook() const { return !panelHooks.empty(); }

  // Leak checks at unload.
  void CheckUnload();

  HostOptions options;
  DWORD uiThread;
  Journal journal;
  HostClock clock;
  HandleRegistry handles;
  Project project;
  FaultPlan faults;
  HostWindows windows;
  PluginModule module;

  std::vector<SuiteHold> holds;
  std::map<uint64_t, OpenStream> streams;
  std::map<uint64_t, LiveCollection> collections;
  std::vector<UndoGroup> undoGroups;
  std::vector<size_t> openUndo;  // indexes into undoGroups

  void* globalRefcon = nullptr;
  bool entryRan = false;
  bool deathRan = false;
  std::vector<CommandHookEntry> commandHooks;
  std::vector<HookEntry<UpdateMenuHookFunc>> updateMenuHooks;
  std::vector<HookEntry<IdleHookFunc>> idleHooks;
  std::vector<HookEntry<DeathHookFunc>> deathHooks;
  std::vector<PanelHookEntry> panelHooks;

  int32_t nextCommand = kFirstPluginCommand;
  std::set<int32_t> commands;  // handed out by new_command
  std::vector<MenuItem> menu;

  OpenPanel panel;
  std::string panelTitle;
  std::map<int32_t, int64_t> valuesSet;  // stream id to the values the plug-in set on it

 private:
  void CheckReturn(const std::string& what);
  std::vector<std::string> callStack_;
};

// The host the suites serve; aborts when there is none.
HostState& Current();
bool HasCurrent();

// One call from the host into the plug-in (a hook, the entry, a message to its windows).
class PluginCall {
 public:
  PluginCall(HostState& host, const std::string& what, ClockSide side = ClockSide::kPlugin) : host_(host) {
    host_.EnterPlugin(what, side);
  }
  ~PluginCall() { host_.LeavePlugin(); }
  PluginCall(const PluginCall&) = delete;
  PluginCall& operator=(const PluginCall&) = delete;

 private:
  HostState& host_;
};

}  // namespace hostsim
