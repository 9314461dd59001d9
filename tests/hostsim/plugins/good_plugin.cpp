// A well-behaved test plug-in ("Goodplug"): it uses the host interface the way the real
// plug-ins do, so the simulated host must run it without a single violation.
//
// Dialog items: 3 Apply; 210 edit: added to each selected layer's Position x; 224 check
// box: write a duplicate instead of the layer; 524 check box: key Position; 526 check box,
// always disabled; 500/501 radio buttons: 501 moves each written layer to the bottom;
// 230 popup (One, Two, Three); 240 text static showing the last pick; 241 text static
// showing the edit's notifications; 250 frame.
#include <windows.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "hostapi.h"
#include "scoped_suite.h"

// Runs a dialog that shifts the Position of the selected layers, either in a floating window or
// inside a panel container the host supplies. PluginEntry registers the hooks and keeps two
// optional suites until DeathHook; with the panel suite a menu pick toggles the panel, without it
// the pick shows the window from MakeFloating. Both windows get the same items from BuildItems and
// pass WM_COMMAND to HandleCommand, which starts Apply. The item helpers go through Dialog, so
// they work for either window.
const BasicSuite* gBasic = nullptr;
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// The address of a module's image base is its module handle, so windows and classes are tied to
// this DLL and not to the host's executable.
HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

constexpr const char* kToolName = "Goodplug";
// Registering the panel hook and toggling the panel must use this same name, or the toggle would
// not find the panel.
constexpr const char* kMatchName = "Goodplug Panel";
constexpr const char* kWindowClass = "ZephADMClass";

int32_t gPluginId = 0;
int32_t gCommand = 0;
// Kept from PluginEntry to DeathHook. Null means the host offers no panels, which is what sends
// CommandHook to the floating window.
const WorkspacePanelSuite1* gPanelSuite = nullptr;
const AppSuite6* gAppSuite = nullptr;
HWND gFloating = nullptr;
// Belongs to the host: it is subclassed in CreatePanelHook and never destroyed here, unlike
// gFloating.
HWND gContainer = nullptr;
WNDPROC gContainerProc = nullptr;
// Set when a container is destroyed and cleared when a new one arrives, so SnapSizes can tell a
// late call from one made before any panel existed.
bool gPanelGone = false;
CollectionHandle gSelection = nullptr;

// The panel container wins over the floating window. With neither, Control gives null, Checked
// gives false and Text gives an empty string.
HWND Dialog() { return gContainer ? gContainer : gFloating; }
HWND Control(int id) { return Dialog() ? GetDlgItem(Dialog(), id) : nullptr; }
bool Checked(int id) { return Control(id) && SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Holds up to 127 characters and the terminator; longer text is cut.
std::string Text(int id) {
  char text[128] = {};
  if (Control(id)) GetWindowTextA(Control(id), text, sizeof text);
  return text;
}

void Show(const std::string& what) {
  if (Control(240)) SetWindowTextA(Control(240), what.c_str());
}

// Item 241 tells what the edit 210 notified since it was last typed into.
void ShowEdit(const std::string& what) {
  if (Control(241)) SetWindowTextA(Control(241), what.c_str());
}
std::string ShownEdit() { return Text(241); }

void Report(const char* text) {
  ScopedSuite<UtilitySuite3> util(kUtilitySuiteName, kUtilitySuiteVersion);
  if (util) util->report_info(gPluginId, text);
}

// For a child window the menu argument is the control id; it is widened to pointer size first so
// that the cast to HMENU is clean.
void Make(HWND parent, const char* cls, const char* text, DWORD style, int id, int x, int y, int w, int h) {
  CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                  reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), ThisModule(), nullptr);
}

void BuildItems(HWND parent) {
  Make(parent, "BUTTON", "Apply", BS_PUSHBUTTON, 3, 10, 10, 80, 24);
  Make(parent, "EDIT", "0", WS_TABSTOP, 210, 10, 40, 80, 20);
  Make(parent, "BUTTON", "Duplicate", BS_AUTOCHECKBOX, 224, 10, 70, 120, 20);
  Make(parent, "BUTTON", "Key Position", BS_AUTOCHECKBOX, 524, 10, 95, 120, 20);
  Make(parent, "BUTTON", "Never", BS_AUTOCHECKBOX, 526, 10, 120, 120, 20);
  EnableWindow(GetDlgItem(parent, 526), FALSE);
  // WS_GROUP opens the radio group here, so 500 and 501, created next to each other, switch each
  // other off.
  Make(parent, "BUTTON", "Top", BS_AUTORADIOBUTTON | WS_GROUP, 500, 140, 70, 80, 20);
  Make(parent, "BUTTON", "Bottom", BS_AUTORADIOBUTTON, 501, 140, 95, 80, 20);
  SendMessageA(GetDlgItem(parent, 500), BM_SETCHECK, BST_CHECKED, 0);
  // The height of a drop-down box includes its opened list, so 80 leaves room for the entries.
  Make(parent, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, 230, 140, 10, 100, 80);
  for (const char* entry : {"One", "Two", "Three"})
    SendMessageA(GetDlgItem(parent, 230), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
  Make(parent, "STATIC", "", SS_LEFT, 240, 10, 150, 200, 20);
  Make(parent, "STATIC", "", SS_LEFT, 241, 10, 175, 200, 20);
  Make(parent, "BUTTON", "Group", BS_GROUPBOX, 250, 5, 60, 240, 90);
}

// Starts from 0 over scale 1, a valid time, in case the call writes nothing.
HostTime CurrentTime(const LayerSuite5* layers, LayerHandle layer) {
  HostTime time{0, 1};
  layers->get_layer_current_time(layer, kTimeModeComp, &time);
  return time;
}

// Reads Position at the layer's current time, adds dx to the first component and writes the other
// components back as read. With dx 12, a Position of (100, 50, 0) becomes (112, 50, 0).
void WritePosition(LayerHandle layer, double dx) {
  ScopedSuite<LayerSuite5> layers(kLayerSuiteName, kLayerSuiteVersion5);
  ScopedSuite<StreamSuite4> streams(kStreamSuiteName, kStreamSuiteVersion);
  if (!layers || !streams) return;
  HostTime time = CurrentTime(layers.operator->(), layer);
  double value[4] = {};
  // A nonzero result is an error. Leaving here is fine for ownership because no stream handle has
  // been taken yet.
  if (streams->get_layer_stream_value(layer, kStreamPosition, kTimeModeComp, &time, 0, value, nullptr)) return;
  StreamHandle stream = nullptr;
  if (streams->get_new_layer_stream(gPluginId, layer, kStreamPosition, &stream) || !stream) return;
  // The key goes in before the value is written, so that the write lands on a stream already keyed
  // at this time.
  if (Checked(524)) {
    ScopedSuite<KeyframeSuite1> keys(kKeyframeSuiteName, kKeyframeSuiteVersion);
    int32_t index = 0;
    if (keys) keys->insert_keyframe(stream, kTimeModeComp, &time, &index);
  }
  LayerStreamValue v{stream, value[0] + dx, value[1], value[2], value[3]};
  streams->set_stream_value(gPluginId, stream, &v);
  streams->dispose_stream(stream);
}

// A set, because Duplicate compares the layers before and after the command by membership; an
// index that fails to resolve is left out.
std::set<LayerHandle> AllLayers(const LayerSuite5* layers, CompHandle comp) {
  std::set<LayerHandle> all;
  int32_t count = 0;
  layers->get_layer_count(comp, &count);
  for (int32_t i = 0; i < count; ++i) {
    LayerHandle layer = nullptr;
    if (!layers->get_layer_by_index(comp, i, &layer)) all.insert(layer);
  }
  return all;
}

// Through Layer Suite 10 when the host has it, else by selecting the layer and running
// the host's duplicate command.
LayerHandle Duplicate(LayerHandle layer, CompHandle comp) {
  {
    // The inner block gives this suite back before the fallback starts. When the suite exists its
    // answer is final: a failed duplicate returns null and does not go on to the menu command.
    ScopedSuite<LayerSuite10> layers10(kLayerSuiteName, kLayerSuiteVersion10);
    if (layers10) {
      LayerHandle copy = nullptr;
      return layers10->duplicate_layer(layer, &copy) ? nullptr : copy;
    }
  }
  ScopedSuite<CollectionSuite1> coll(kCollectionSuiteName, kCollectionSuiteVersion);
  ScopedSuite<CompSuite4> comps(kCompSuiteName, kCompSuiteVersion);
  ScopedSuite<CommandSuite1> commands(kCommandSuiteName, kCommandSuiteVersion);
  ScopedSuite<LayerSuite5> layers(kLayerSuiteName, kLayerSuiteVersion5);
  if (!coll || !comps || !commands || !layers) return nullptr;
  CollectionHandle one = nullptr;
  if (coll->new_collection(gPluginId, &one)) return nullptr;
  CollectionItem entry{};
  entry.kind = kCollectionItemLayer;
  entry.layer = layer;
  coll->append_item(one, &entry);
  // The command acts on the selection and takes no layer argument, so the selection has to be set
  // before do_command.
  comps->set_selection(comp, one);
  // do_command hands back no new handle, so the copy is found by difference: {A, B} before and {A,
  // B, C} after gives C, and no change gives null.
  std::set<LayerHandle> before = AllLayers(layers.operator->(), comp);
  commands->do_command(kCommandDuplicateSelection);
  std::set<LayerHandle> after = AllLayers(layers.operator->(), comp);
  coll->dispose_collection(one);
  for (LayerHandle l : after)
    if (!before.count(l)) return l;
  return nullptr;
}

// Apply walks this plain list of handles, so changes Duplicate makes to the selection cannot
// disturb the loop. Entries that are not layers are dropped.
std::vector<LayerHandle> SelectedLayers(const CollectionSuite1* coll, CollectionHandle selection) {
  std::vector<LayerHandle> layers;
  uint32_t count = 0;
  coll->get_count(selection, &count);
  for (uint32_t i = 0; i < count; ++i) {
    CollectionItem entry{};
    if (!coll->get_item(selection, i, &entry) && entry.kind == kCollectionItemLayer) layers.push_back(entry.layer);
  }
  return layers;
}

// Writes every selected layer inside one undo group. The early returns all come before the
// selection collection exists; once it does, the code runs on to the disposal at the end, even
// when the undo group is refused.
void Apply() {
  ScopedSuite<ItemSuite3> items(kItemSuiteName, kItemSuiteVersion);
  ScopedSuite<CompSuite4> comps(kCompSuiteName, kCompSuiteVersion);
  ScopedSuite<CollectionSuite1> coll(kCollectionSuiteName, kCollectionSuiteVersion);
  ScopedSuite<UtilitySuite3> util(kUtilitySuiteName, kUtilitySuiteVersion);
  ScopedSuite<LayerSuite5> layers(kLayerSuiteName, kLayerSuiteVersion5);
  if (!items || !comps || !coll || !util || !layers) return;
  ItemHandle item = nullptr;
  int16_t type = 0;
  CompHandle comp = nullptr;
  // The conditions run left to right: the type is asked only of an item that exists, and a
  // composition only of an item of that type.
  if (items->get_active_item(&item) || !item || items->get_item_type(item, &type) || type != kItemTypeComposition)
    return;
  if (comps->get_comp_from_item(item, &comp) || !comp) return;
  CollectionHandle selection = nullptr;
  if (comps->get_new_selection(gPluginId, comp, &selection)) return;
  // Text that does not start with a number gives 0, and "12abc" gives 12.
  double dx = std::strtod(Text(210).c_str(), nullptr);
  if (util->start_undo_group(kToolName) == kHostNoError) {
    for (LayerHandle layer : SelectedLayers(coll.operator->(), selection)) {
      // A layer whose duplicate failed is skipped, and the rest still run.
      LayerHandle target = Checked(224) ? Duplicate(layer, comp) : layer;
      if (!target) continue;
      WritePosition(target, dx);
      int32_t count = 0;
      // The count is taken after the duplicate was made, so it includes the copy: three layers and
      // one copy give 4, and the bottom index is 3.
      if (Checked(501) && !layers->get_layer_count(comp, &count)) layers->reorder_layer(target, count - 1);
    }
    util->end_undo_group();
  }
  coll->dispose_collection(selection);
}

// Serves both windows. The container passes its former procedure as next, so the host still sees
// the command; the floating window passes null and the command ends here with 0.
LRESULT HandleCommand(HWND window, UINT message, WPARAM wparam, LPARAM lparam, WNDPROC next) {
  int id = LOWORD(wparam);
  int code = HIWORD(wparam);
  if (id == 3 && code == BN_CLICKED) Apply();
  if (id == 230 && code == CBN_SELCHANGE)
    Show("picked " + std::to_string(SendMessageA(Control(230), CB_GETCURSEL, 0, 0)));
  if (id == 210 && code == EN_CHANGE) ShowEdit("changed to " + Text(210));
  // Appends to what EN_CHANGE wrote, so the static shows both notifications in order, for example
  // "changed to 5 / left".
  if (id == 210 && code == EN_KILLFOCUS) ShowEdit(ShownEdit() + " / left");
  return next ? CallWindowProcA(next, window, message, wparam, lparam) : 0;
}

// Closing hides the window, since the default handling would destroy it and leave gFloating
// pointing at a dead window. The items keep their state for the next pick, and DeathHook does the
// destroying.
LRESULT CALLBACK FloatingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) return HandleCommand(window, message, wparam, lparam, nullptr);
  if (message == WM_CLOSE) {
    ShowWindow(window, SW_HIDE);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Copied first because the WM_DESTROY branch clears the global, while the message must still be
  // forwarded at the end.
  WNDPROC next = gContainerProc;
  if (message == WM_COMMAND) return HandleCommand(window, message, wparam, lparam, next);
  if (message == WM_DESTROY) {
    // The container gets its former procedure back while the window still exists, so no later
    // message reaches this module through it.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(next));
    gContainer = nullptr;
    gContainerProc = nullptr;
    gPanelGone = true;
  }
  return CallWindowProcA(next, window, message, wparam, lparam);
}

// The window is created without WS_VISIBLE; CommandHook shows it. If creation fails gFloating
// stays null, and the next pick tries again.
void MakeFloating() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = FloatingProc;
  wc.hInstance = ThisModule();
  wc.lpszClassName = kWindowClass;
  // Windows takes a system colour index plus one in place of a brush, which keeps index 0 apart
  // from a null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  RegisterClassA(&wc);
  HostWindow owner = nullptr;
  {
    ScopedSuite<UtilitySuite3> util(kUtilitySuiteName, kUtilitySuiteVersion);
    if (util) util->get_main_window(&owner);
  }
  gFloating = CreateWindowExA(0, kWindowClass, kToolName, WS_CAPTION | WS_SYSMENU, 0, 0, 600, 400,
                              static_cast<HWND>(owner), nullptr, wc.hInstance, nullptr);
  if (gFloating) BuildItems(gFloating);
}

// Tells whether anything is selected, and on the way swaps gSelection for a fresh collection. The
// collection stays held after the call, for the next look or DeathHook to dispose of.
bool HasSelection() {
  ScopedSuite<ItemSuite3> items(kItemSuiteName, kItemSuiteVersion);
  ScopedSuite<CompSuite4> comps(kCompSuiteName, kCompSuiteVersion);
  ScopedSuite<CollectionSuite1> coll(kCollectionSuiteName, kCollectionSuiteVersion);
  if (!items || !comps || !coll) return false;
  // The dialog keeps one selection collection, replaced at every look.
  if (gSelection) coll->dispose_collection(gSelection);
  // Cleared before the calls that can fail, so an early return does not leave a disposed handle to
  // be disposed of again.
  gSelection = nullptr;
  ItemHandle item = nullptr;
  CompHandle comp = nullptr;
  if (items->get_active_item(&item) || !item || comps->get_comp_from_item(item, &comp) || !comp) return false;
  if (comps->get_new_selection(gPluginId, comp, &gSelection)) return false;
  uint32_t count = 0;
  coll->get_count(gSelection, &count);
  return count > 0;
}

HostError CommandHook(void*, void*, int32_t, int32_t, uint8_t, uint8_t* handled) {
  if (gPanelSuite) {
    gPanelSuite->toggle_visibility(kMatchName);
  } else {
    if (!gFloating) MakeFloating();
    if (gFloating) ShowWindow(gFloating, SW_SHOWNORMAL);
  }
  HasSelection();
  *handled = 1;
  return kHostNoError;
}

// Leaves handled at 0, so the host does not take the command as dealt with.
HostError PassThroughHook(void*, void*, int32_t, int32_t, uint8_t, uint8_t* handled) {
  *handled = 0;
  return kHostNoError;
}

// The check mark follows the floating window alone, so with a panel, where gFloating is null, the
// item stays unchecked. Whether it is enabled follows the selection.
HostError UpdateMenuHook(void*, void*, int32_t) {
  ScopedSuite<CommandSuite1> commands(kCommandSuiteName, kCommandSuiteVersion);
  if (!commands) return kHostErrMissingSuite;
  commands->check_command(gCommand, gFloating && IsWindowVisible(gFloating));
  if (HasSelection())
    commands->enable_command(gCommand);
  else
    commands->disable_command(gCommand);
  return kHostNoError;
}

// Only ever lowers the sleep: 500 becomes 100, while 40 stays 40 so that a shorter wish is kept.
HostError IdleHook(void*, void*, int32_t* max_sleep) {
  if (Dialog()) HasSelection();
  if (*max_sleep > 100) *max_sleep = 100;
  return kHostNoError;
}

HostError SnapSizes(void*, PanelSize* sizes, int32_t* count) {
  if (gPanelGone && !gContainer) Report("snap-size callback after the panel was destroyed");
  sizes[0] = {300, 200};
  *count = 1;
  return kHostNoError;
}

HostError CreatePanelHook(void*, void*, HostWindow container, PanelHandle panel, PanelFunctions* functions,
                          void** panel_refcon) {
  // Set before BuildItems, because the new controls can already send notifications, and the
  // handlers find items through Dialog.
  gContainer = static_cast<HWND>(container);
  gPanelGone = false;
  gContainerProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(gContainer, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ContainerProc)));
  BuildItems(gContainer);
  functions->snap_sizes = SnapSizes;
  *panel_refcon = nullptr;
  // Used without a null check: this hook is registered only through gPanelSuite, so the suite is
  // there.
  gPanelSuite->set_title(panel, kToolName);
  if (gAppSuite) {
    HostColor colour{};
    gAppSuite->get_color(kHostColorPanelBackground, &colour);
  }
  HasSelection();
  return kHostNoError;
}

// Undoes what outlives a single call: the floating window, the kept selection and the two kept
// suites. The collection suite is acquired afresh just to dispose of the selection, and gBasic
// must still work at this point.
HostError DeathHook(void*, void*) {
  if (gFloating) DestroyWindow(gFloating);
  gFloating = nullptr;
  if (gSelection) {
    ScopedSuite<CollectionSuite1> coll(kCollectionSuiteName, kCollectionSuiteVersion);
    if (coll) coll->dispose_collection(gSelection);
    gSelection = nullptr;
  }
  // A non-null pointer stands for one successful acquire, so each release here has its match.
  if (gPanelSuite) gBasic->release_suite(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  if (gAppSuite) gBasic->release_suite(kAppSuiteName, kAppSuiteVersion);
  gPanelSuite = nullptr;
  gAppSuite = nullptr;
  return kHostNoError;
}

// Unlike ScopedSuite it leaves the suite held on return; DeathHook makes the release. Null tells
// the caller that the host refused.
template <typename Table>
const Table* AcquireKept(const char* name, int32_t version) {
  const void* table = nullptr;
  return gBasic->acquire_suite(name, version, &table) == kHostNoError ? static_cast<const Table*>(table) : nullptr;
}

}  // namespace

extern "C" __declspec(dllexport) HostError PluginEntry(const BasicSuite* basic, int32_t, int32_t, int32_t plugin_id,
                                                       void**) {
  gBasic = basic;
  gPluginId = plugin_id;
  ScopedSuite<RegisterSuite6> reg(kRegisterSuiteName, kRegisterSuiteVersion);
  ScopedSuite<CommandSuite1> commands(kCommandSuiteName, kCommandSuiteVersion);
  ScopedSuite<UtilitySuite3> util(kUtilitySuiteName, kUtilitySuiteVersion);
  if (!reg || !commands || !util) return kHostErrMissingSuite;
  // Registered before the kept suites are acquired, so no failure further down can leave them held
  // without the hook that releases them.
  if (HostError e = reg->register_death_hook(gPluginId, DeathHook, nullptr)) return e;
  gPanelSuite = AcquireKept<WorkspacePanelSuite1>(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  gAppSuite = AcquireKept<AppSuite6>(kAppSuiteName, kAppSuiteVersion);
  if (HostError e = commands->new_command(&gCommand)) return e;
  // An id of 0 means no command was given. The user is told and entry still succeeds, with the
  // death hook as the only one registered.
  if (gCommand == 0) {
    util->report_info(gPluginId, "Could not add menu item.");
    return kHostNoError;
  }
  // Each step runs only while e is still zero, so the first error skips the rest, is reported once
  // and becomes the result.
  HostError e = commands->insert_menu_command(gCommand, kToolName, kToolMenu, kMenuPositionEnd);
  if (!e) e = reg->register_command_hook(gPluginId, 1, gCommand, CommandHook, nullptr);
  if (!e) e = reg->register_command_hook(gPluginId, 1, 0, PassThroughHook, nullptr);
  if (!e) e = reg->register_update_menu_hook(gPluginId, UpdateMenuHook, nullptr);
  if (!e) e = reg->register_idle_hook(gPluginId, IdleHook, nullptr);
  if (!e && gPanelSuite) e = gPanelSuite->register_create_panel_hook(gPluginId, kMatchName, CreatePanelHook, nullptr, 1);
  if (e) util->report_info(gPluginId, "Could not register command hook.");
  return e;
}
