// The simulated host: a strict model of the compositing host that loads one plug-in DLL,
// calls its PluginEntry, drives its hooks, windows and panels as the host would, and
// records every misuse of the host interface as a violation instead of crashing.
//
// Only one Host may exist at a time: the suites the plug-in calls are plain function
// tables, so they reach the host through one process-wide pointer. All calls are made on
// the thread that constructed the Host; that thread is the host's user-interface thread.
//
// A typical test:
//   hostsim::Host host;
//   host.SetComposition(1920, 1080, {0, 1});
//   auto a = host.AddLayer({"A", hostsim::LayerType::kAV, true, 640, 480});
//   ASSERT_TRUE(host.Load(path, &error));
//   host.RunEntry();
//   host.PickCommand();          // the floating dialog appears (or the panel opens)
//   host.RunIdle();
//   host.Click(3);               // Apply
//   host.RunDeath();
//   host.Unload();
//   EXPECT_THAT(host.Violations(), IsEmpty());
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks.h"
#include "hooks.h"
#include "host_clock.h"
#include "host_types.h"
#include "journal.h"
#include "model.h"

namespace hostsim {

// The host's application colours (PF AE App Suite 6); other ids fail.
static constexpr HostColor kPanelBackgroundColor = {12850, 12850, 12850};
static constexpr HostColor kTextColor = {51400, 51400, 51400};
static constexpr HostColor kDisabledTextColor = {30840, 30840, 30840};

// The first command number new_command hands out; later ones count up from it.
static constexpr int32_t kFirstPluginCommand = 10001;

// A dialog item as a user sees it: read from the child control whose id is the item id.
enum class ItemKind {
  kAbsent,
  kPictureStatic,
  kTextStatic,
  kTextEdit,
  kCheckBox,
  kRadioButton,
  kPopupList,
  kPushButton,
  kFrame,
  kOther,
};
// "absent", "picture static", "text static", "text edit", "check box", "radio button",
// "popup list", "push button", "frame", "other".
const char* ItemKindName(ItemKind kind);

struct ItemInfo {
  int32_t id = 0;
  ItemKind kind = ItemKind::kAbsent;
  HWND control = nullptr;
  std::string text;      // a popup list's text is its selected entry's
  bool enabled = false;
  bool visible = false;
  bool checked = false;  // check boxes and radio buttons
  int32_t selected = -1;  // popup lists: the selected entry, -1 when none
  std::vector<std::string> entries;  // popup lists
};

struct HostOptions {
  int32_t pluginId = 1;
  int32_t majorVersion = 13;  // passed to PluginEntry
  int32_t minorVersion = 28;
  // A user's action through the window system (a click, typing, the pump after it) booked
  // as the platform's time but for the plug-in's dialog procedure inside it; off, all of it
  // is the plug-in's. The bench's split.
  bool separatePlatformTime = false;
  // The clock's counter and its ticks per second; the processor's when null.
  HostClock::Counter clockCounter = nullptr;
  double clockTicksPerSecond = 0;
};

class HostState;

class Host {
 public:
  explicit Host(HostOptions options = {});
  ~Host();  // runs Unload when a plug-in is still loaded
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // ---- The project (the user's changes: not counted as changes, never violations) ----
  // The one composition (1920 x 1080 at time 0/1 until set); it is the active item.
  void SetComposition(int32_t width, int32_t height, HostTime time);
  void SetCurrentTime(HostTime time);
  void SetActive(ActiveItem active);
  // Adds a layer at the bottom (or at index, 0 = top) and returns its handle; handles of
  // every kind come from one increasing counter, so creation order is handle order.
  LayerHandle AddLayer(const LayerSpec& spec);
  LayerHandle InsertLayer(const LayerSpec& spec, int32_t index);
  void RemoveLayer(LayerHandle layer);  // the handle is dead afterwards
  void RenameLayer(LayerHandle layer, const std::string& name);
  // The selection becomes these layers, in this selection order.
  void SetSelection(const std::vector<LayerHandle>& layers);
  void SetStream(LayerHandle layer, int32_t stream_id, const Vec4& value);

  std::vector<LayerHandle> Layers() const;  // top to bottom
  LayerHandle FindLayer(const std::string& name) const;  // null when there is none
  LayerInfo Layer(LayerHandle layer) const;
  StreamState Stream(LayerHandle layer, int32_t stream_id) const;
  std::vector<LayerHandle> Selection() const;  // in selection order
  ItemHandle CompItem() const;
  CompHandle Comp() const;
  HostTime CurrentTime() const;

  // ---- What the host offers ----
  // Withholding and offering again may happen at any time: an acquisition looks at the
  // suites offered at that moment.
  void Withhold(const std::string& suite, int32_t version);
  void Offer(const std::string& suite, int32_t version);
  void AddFault(const Fault& fault);
  void ClearFaults();  // the host works again; nth still counts from the start of the session
  void SetNextCommand(int32_t command);  // 0 makes new_command succeed with command 0

  // ---- The plug-in's life ----
  // Loads the DLL and finds PluginEntry; false with a reason when it cannot.
  bool Load(const std::string& path, std::string* error);
  bool Loaded() const;
  HMODULE PluginModule() const;  // the loaded DLL, null when none is loaded
  HostError RunEntry();  // PluginEntry's result
  // The user picks the plug-in's (first) menu item. A disabled item cannot be picked: a
  // warning, no call, and false in *picked.
  HostError PickCommand(bool* picked = nullptr);
  // The host dispatches a command: the hooks registered for it in registration order,
  // then the all-commands hooks, until one writes handled.
  HostError RunCommand(int32_t command, bool* handled = nullptr);
  HostError RunIdle(int32_t* max_sleep = nullptr);
  HostError RunUpdateMenu();
  // The user opens the plug-in's panel (the host makes a container window and calls the
  // create-panel hook) or closes it (the host destroys the container). False when the
  // plug-in registered no create-panel hook.
  bool TogglePanel();
  bool PanelOpen() const;
  // Asks the open panel for its snap sizes (the callback the create-panel hook gave).
  std::vector<PanelSize> PanelSnapSizes();
  HostError RunDeath();  // every death hook; no hook is called afterwards
  // Destroys what the plug-in left behind (reported as violations), then frees the DLL.
  void Unload();

  HWND MainWindow() const;
  HWND PanelContainer() const;  // null when the panel is closed
  std::string PanelTitle() const;

  // ---- The dialog as a user sees and works it ----
  // Floating: the top-level window of class "ZephADMClass"; in panel mode the container.
  HWND DialogWindow() const;
  bool DialogVisible() const;
  ItemInfo Item(int32_t id) const;  // kind kAbsent when no child control has that id
  std::vector<ItemInfo> Items() const;  // every child control with an id, by id
  // Each action touches only a present, visible and enabled control and returns true;
  // otherwise it records a warning and returns false. Messages are pumped afterwards.
  bool Click(int32_t id);                      // BM_CLICK on a button
  bool SetChecked(int32_t id, bool checked);   // clicks a check box when it must change;
                                               // clicks a radio button given true
  bool Type(int32_t id, const std::string& text);  // an edit: focus, WM_SETTEXT, EN_CHANGE, focus leaves
  bool Pick(int32_t id, int32_t index);        // a popup list: CB_SETCURSEL, CBN_SELCHANGE
  bool CloseDialog();  // floating: the close box; panel: the host closes the panel
  void PumpMessages();

  // ---- What happened ----
  const std::vector<Report>& Reports() const;
  const std::vector<UndoGroup>& UndoGroups() const;
  const std::vector<MenuItem>& MenuItems() const;
  std::optional<MenuItem> Menu() const;  // the first menu item
  const std::vector<Violation>& Violations() const;
  size_t CountViolations(const std::string& check) const;
  const std::vector<std::string>& Warnings() const;
  void Warn(const std::string& text);  // a warning of the caller's own, in the same list
  // Of the host operations the plug-in calls, the host keeps a count, the latest few and
  // what a watcher takes, so that memory does not grow with the calls; the whole log only
  // when asked for (KeepCalls), for sessions known to be small.
  const std::vector<Call>& Calls() const;  // the calls made while kept, in order
  void KeepCalls(bool keep);               // off until asked
  void ClearCalls();                       // the log, the latest calls and the count
  // Hands every call to the watcher as it is made (null: none), on the calling thread and
  // with the record locked: the watcher must not call the host.
  void WatchCalls(CallWatcher watcher);
  // How many calls were made since ClearCalls, and the last of them: the one question that
  // may be asked from another thread while the plug-in runs (a watchdog's).
  size_t CallCount(Call* last = nullptr) const;
  std::vector<Call> RecentCalls() const;  // the latest kRecentCalls, oldest first
  static constexpr size_t kRecentCalls = Journal::kRecentCalls;
  size_t OpenStreams() const;
  size_t OpenCollections() const;
  size_t HeldSuites() const;  // outstanding acquisitions
  int64_t InjectedFailures() const;  // calls that an added fault made fail
  // How many calls each fault made fail, in the order added (ClearFaults drops them).
  std::vector<int64_t> FaultsFired() const;
  // How many calls of the operation the plug-in made (the basic suite's at any version).
  int64_t OperationCalls(const std::string& suite, int32_t version, int32_t place) const;
  // Seconds spent inside host operations the plug-in called, since the Host was made; the
  // plug-in's own code, also when a host operation calls back into it, is not counted.
  double HostCallSeconds() const;
  const HostClock& Clock() const;
  // What timing one host call costs here and now: `calls` timed calls that do nothing.
  ClockCost MeasureClockCost(int calls);
  // How many values the plug-in set on streams of this id, since the Host was made.
  int64_t ValuesSet(int32_t stream_id) const;

 private:
  std::unique_ptr<HostState> state_;
};

}  // namespace hostsim
