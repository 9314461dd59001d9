// A small test plug-in ("Flawplug") for the validation itself. Built as several DLLs, each
// with one flaw named by FLAW (see Flawed below); the one named "none" is a plug-in the
// validation must pass. Items: 3 Apply, 224 check box "Flaw" (the flaws that need a user's
// setting wait for it), 210 edit.
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hostapi.h"
#include "scoped_suite.h"

// Outside the unnamed namespace, so it has external linkage. PluginEntry sets it before it
// acquires a suite, and DeathHook releases the panel suite through it.
const BasicSuite* gBasic = nullptr;
// Supplied by the linker at the module's load address, so its address serves as this DLL's own
// HINSTANCE, whichever executable loaded it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

constexpr const char* kToolName = "Flawplug";
constexpr const char* kMatchName = "Flawplug Panel";
constexpr int kApply = 3;
constexpr int kFlawBox = 224;

int32_t gPluginId = 0;
int32_t gCommand = 0;
// Acquired in PluginEntry and held until DeathHook. Null means the host does not offer panels, and
// the floating window is used instead.
const WorkspacePanelSuite1* gPanelSuite = nullptr;
// Set only once the panel hook is registered, so CommandHook may use gPanelSuite without a null
// check while this is true.
bool gPanelRegistered = false;
HWND gFloating = nullptr;
// The host's window, subclassed here but not destroyed here. It is null before CreatePanelHook and
// again after WM_DESTROY.
HWND gContainer = nullptr;
WNDPROC gContainerProc = nullptr;

// nan: Apply writes NaN while the box is checked; hang, slow, crash, abort: Apply never
// returns (slow: calling the host all the while), dereferences null or aborts while it is
// checked; undo: a failed read leaves the undo
// group open; gdi: every dialog build leaks a font; thread: Apply leaves a thread running;
// tls: every load keeps a TLS index. once is no flaw: like the window system's own caches,
// it makes one GDI object for the life of the process, on its fifth load in that process.
bool Flawed(const char* flaw) { return std::strcmp(FLAW, flaw) == 0; }

// Counts the loads in this process where unloading cannot reset the count.
int LoadsInProcess() {
  // When the variable is not set yet the "0" stays, so the first load returns 1 and the fifth
  // returns 5.
  char text[16] = "0";
  GetEnvironmentVariableA("FLAWPLUG_LOADS", text, sizeof text);
  int loads = std::atoi(text) + 1;
  SetEnvironmentVariableA("FLAWPLUG_LOADS", std::to_string(loads).c_str());
  return loads;
}

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }
HWND Dialog() { return gContainer ? gContainer : gFloating; }
// With no dialog built yet, or no such control in it, the box counts as unchecked.
bool Checked(int id) {
  HWND control = Dialog() ? GetDlgItem(Dialog(), id) : nullptr;
  return control && SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Make(HWND parent, const char* cls, const char* text, DWORD style, int id, int x, int y) {
  // For a child window the menu argument carries the control id, which GetDlgItem and WM_COMMAND
  // use later.
  CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, 100, 22, parent,
                  reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), ThisModule(), nullptr);
}

// Fills the docked container and the floating window alike, so the same ids work in both.
void BuildItems(HWND parent) {
  Make(parent, "BUTTON", "Apply", BS_PUSHBUTTON, kApply, 10, 10);
  Make(parent, "BUTTON", "Flaw", BS_AUTOCHECKBOX, kFlawBox, 10, 40);
  Make(parent, "EDIT", "0", 0, 210, 10, 70);
  if (Flawed("gdi")) CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");  // never deleted
}

void Misbehave() {
  if (Flawed("hang")) {
    // Volatile makes each test of the flag a real read, so the compiler cannot drop the loop.
    volatile bool forever = true;
    while (forever) {
    }
  }
  // Unlike the hang, this keeps the host's call count rising although Apply does not return.
  if (Flawed("slow")) {
    ScopedSuite<UtilitySuite3> util(kUtilitySuiteName, kUtilitySuiteVersion);
    HostWindow window = nullptr;
    for (;;) util->get_main_window(&window);
  }
  if (Flawed("crash")) *static_cast<volatile int*>(nullptr) = 1;
  if (Flawed("abort")) std::abort();
}

// Moves one layer 10 pixels along x; false when the host refused a read.
bool MoveLayer(LayerHandle layer) {
  ScopedSuite<LayerSuite5> layers(kLayerSuiteName, kLayerSuiteVersion5);
  ScopedSuite<StreamSuite4> streams(kStreamSuiteName, kStreamSuiteVersion);
  if (!layers || !streams) return false;
  HostTime time{0, 1};
  // Host calls return zero for success, so a nonzero result means the read was refused.
  if (layers->get_layer_current_time(layer, kTimeModeComp, &time)) return false;
  double value[4] = {};
  if (streams->get_layer_stream_value(layer, kStreamPosition, kTimeModeComp, &time, 0, value, nullptr)) return false;
  StreamHandle stream = nullptr;
  // No read was refused here, so the layer is skipped without stopping the caller's loop, and
  // there is no stream to dispose.
  if (streams->get_new_layer_stream(gPluginId, layer, kStreamPosition, &stream) || !stream) return true;
  // An x of 25 becomes 35. In the nan build with the box checked the sum is NaN whatever x was.
  double dx = Flawed("nan") && Checked(kFlawBox) ? std::nan("") : 10;
  // The stream takes all four components at once, so the other three are written back as read.
  LayerStreamValue v{stream, value[0] + dx, value[1], value[2], value[3]};
  streams->set_stream_value(gPluginId, stream, &v);
  streams->dispose_stream(stream);
  return true;
}

// The selection goes out through the pointer because the caller must dispose it, even when no
// layers were found in it.
std::vector<LayerHandle> SelectedLayers(const CollectionSuite1* coll, CompHandle comp, CollectionHandle* selection) {
  std::vector<LayerHandle> found;
  ScopedSuite<CompSuite4> comps(kCompSuiteName, kCompSuiteVersion);
  if (!comps || comps->get_new_selection(gPluginId, comp, selection)) return found;
  uint32_t count = 0;
  coll->get_count(*selection, &count);
  for (uint32_t i = 0; i < count; ++i) {
    CollectionItem entry{};
    // Entries that cannot be read or are not layers are skipped, so the result may be shorter than
    // count.
    if (!coll->get_item(*selection, i, &entry) && entry.kind == kCollectionItemLayer) found.push_back(entry.layer);
  }
  return found;
}

CompHandle ActiveComp() {
  ScopedSuite<ItemSuite3> items(kItemSuiteName, kItemSuiteVersion);
  ScopedSuite<CompSuite4> comps(kCompSuiteName, kCompSuiteVersion);
  ItemHandle item = nullptr;
  int16_t type = 0;
  CompHandle comp = nullptr;
  // The order matters: each call needs what the one before it returned, and the first failure ends
  // the chain. No active item, or one that is not a composition, gives null.
  if (!items || !comps || items->get_active_item(&item) || !item || items->get_item_type(item, &type) ||
      type != kItemTypeComposition || comps->get_comp_from_item(item, &comp))
    return nullptr;
  return comp;
}

void Apply() {
  // Runs before any suite, selection or undo group is taken in this Apply.
  if (Checked(kFlawBox)) Misbehave();
  if (Flawed("thread")) {  // the thread runs the system's own Sleep: no code of the DLL
    void* sleep = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "Sleep"));
    // Closing the handle does not end the thread, which sleeps on for 20000 ms, that is 20
    // seconds.
    CloseHandle(CreateThread(nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(sleep),
                             reinterpret_cast<void*>(static_cast<uintptr_t>(20000)), 0, nullptr));
  }
  CompHandle comp = ActiveComp();
  // Held for as long as the selection it must dispose lives.
  ScopedSuite<CollectionSuite1> coll(kCollectionSuiteName, kCollectionSuiteVersion);
  if (!comp || !coll) return;
  CollectionHandle selection = nullptr;
  std::vector<LayerHandle> layers = SelectedLayers(coll.operator->(), comp, &selection);
  ScopedSuite<UtilitySuite3> util(kUtilitySuiteName, kUtilitySuiteVersion);
  // The group is ended only if it was started, which keeps starts and ends paired.
  if (util && util->start_undo_group(kToolName) == kHostNoError) {
    bool read_all = true;
    // The && stops at the first refused read. If the second of three layers fails, the first stays
    // moved and the third is not tried.
    for (LayerHandle layer : layers) read_all = read_all && MoveLayer(layer);
    if (read_all || !Flawed("undo")) util->end_undo_group();
  }
  // Still null when the composition suite was missing, in which case there is nothing to dispose.
  if (selection) coll->dispose_collection(selection);
}

LRESULT HandleCommand(HWND window, UINT message, WPARAM wparam, LPARAM lparam, WNDPROC next) {
  // The low word is the control id and the high word the notification. The check box toggles
  // itself, so only Apply needs handling.
  if (LOWORD(wparam) == kApply && HIWORD(wparam) == BN_CLICKED) Apply();
  return next ? CallWindowProcA(next, window, message, wparam, lparam) : 0;
}

LRESULT CALLBACK FloatingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) return HandleCommand(window, message, wparam, lparam, nullptr);
  // Closing only hides the window, so the edit text and the check box keep their state until the
  // next show. DeathHook destroys it.
  if (message == WM_CLOSE) {
    ShowWindow(window, SW_HIDE);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  WNDPROC next = gContainerProc;
  if (message == WM_COMMAND) return HandleCommand(window, message, wparam, lparam, next);
  if (message == WM_DESTROY) {
    // Puts the earlier procedure back so the window no longer points into this DLL, and next still
    // forwards this message below.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(next));
    gContainer = nullptr;
  }
  return CallWindowProcA(next, window, message, wparam, lparam);
}

void ShowFloating() {
  // Built on first use only; later commands show the same window again.
  if (!gFloating) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FloatingProc;
    wc.hInstance = ThisModule();
    wc.lpszClassName = "ZephADMClass";
    RegisterClassA(&wc);
    HostWindow owner = nullptr;
    {
      // The inner scope releases the suite as soon as the owner window is known.
      ScopedSuite<UtilitySuite3> util(kUtilitySuiteName, kUtilitySuiteVersion);
      if (util) util->get_main_window(&owner);
    }
    gFloating = CreateWindowExA(0, wc.lpszClassName, kToolName, WS_CAPTION | WS_SYSMENU, 0, 0, 300, 200,
                                static_cast<HWND>(owner), nullptr, wc.hInstance, nullptr);
    if (gFloating) BuildItems(gFloating);
  }
  if (gFloating) ShowWindow(gFloating, SW_SHOWNORMAL);
}

HostError CommandHook(void*, void*, int32_t, int32_t, uint8_t, uint8_t* handled) {
  // Exactly one of the two dialogs answers the command: the docked panel when it was registered,
  // otherwise the floating window.
  if (gPanelRegistered) gPanelSuite->toggle_visibility(kMatchName);
  else ShowFloating();
  *handled = 1;
  return kHostNoError;
}

// Registered under command 0 rather than gCommand, it reports each command it sees as not handled.
HostError PassThroughHook(void*, void*, int32_t, int32_t, uint8_t, uint8_t* handled) {
  *handled = 0;
  return kHostNoError;
}

HostError UpdateMenuHook(void*, void*, int32_t) {
  ScopedSuite<CommandSuite1> commands(kCommandSuiteName, kCommandSuiteVersion);
  if (!commands) return kHostErrMissingSuite;
  // The check mark follows the floating window: hidden or not yet built leaves it off.
  commands->check_command(gCommand, gFloating && IsWindowVisible(gFloating));
  return commands->enable_command(gCommand);
}

HostError IdleHook(void*, void*, int32_t*) { return kHostNoError; }

HostError CreatePanelHook(void*, void*, HostWindow container, PanelHandle panel, PanelFunctions*, void**) {
  gContainer = static_cast<HWND>(container);
  // The call returns the procedure it replaces, which ContainerProc needs for every message it
  // passes on.
  gContainerProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(gContainer, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ContainerProc)));
  BuildItems(gContainer);
  gPanelSuite->set_title(panel, kToolName);
  return kHostNoError;
}

HostError DeathHook(void*, void*) {
  // The window goes while the DLL that holds its procedure is still loaded.
  if (gFloating) DestroyWindow(gFloating);
  gFloating = nullptr;
  // Pairs with the acquire in PluginEntry. Clearing the pointer and the flag afterwards keeps
  // CommandHook from using a released suite.
  if (gPanelSuite) gBasic->release_suite(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  gPanelSuite = nullptr;
  gPanelRegistered = false;
  return kHostNoError;
}

// Hands the error back unchanged, so a failing step can report and return in one statement.
HostError Registered(const UtilitySuite3* util, HostError e, const char* report) {
  if (e) util->report_info(gPluginId, report);
  return e;
}

}  // namespace

extern "C" __declspec(dllexport) HostError PluginEntry(const BasicSuite* basic, int32_t, int32_t, int32_t plugin_id,
                                                       void**) {
  gBasic = basic;
  gPluginId = plugin_id;
  if (Flawed("tls")) TlsAlloc();  // never freed
  // The && means only the once build counts its loads, and the exact comparison makes the brush
  // once per process, on load 5.
  if (Flawed("once") && LoadsInProcess() == 5) CreateSolidBrush(RGB(1, 2, 3));  // kept for the process
  ScopedSuite<RegisterSuite6> reg(kRegisterSuiteName, kRegisterSuiteVersion);
  ScopedSuite<CommandSuite1> commands(kCommandSuiteName, kCommandSuiteVersion);
  ScopedSuite<UtilitySuite3> util(kUtilitySuiteName, kUtilitySuiteVersion);
  if (!reg || !commands || !util) return kHostErrMissingSuite;
  const UtilitySuite3* u = util.operator->();
  // Registered before the panel suite is acquired, because DeathHook is what releases that suite.
  if (HostError e = reg->register_death_hook(gPluginId, DeathHook, nullptr))
    return Registered(u, e, "Could not register death hook.");
  const void* panel = nullptr;
  // A missing panel suite is no error: the pointer stays null and the tool falls back to its
  // floating window.
  if (gBasic->acquire_suite(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion, &panel) == kHostNoError)
    gPanelSuite = static_cast<const WorkspacePanelSuite1*>(panel);
  HostError e = commands->new_command(&gCommand);
  // An id of 0 is a failure even when the call reports success, so it is turned into a generic
  // error.
  if (e || gCommand == 0) return Registered(u, e ? e : kHostErrGeneric, "Could not add menu item.");
  const char* failed = "Could not register command hook.";
  // Each step assigns e and tests it, so the first refusal is reported and ends the registration.
  if ((e = commands->insert_menu_command(gCommand, kToolName, kToolMenu, kMenuPositionEnd))) return Registered(u, e, failed);
  if ((e = reg->register_command_hook(gPluginId, 1, gCommand, CommandHook, nullptr))) return Registered(u, e, failed);
  if ((e = reg->register_command_hook(gPluginId, 1, 0, PassThroughHook, nullptr))) return Registered(u, e, failed);
  if ((e = reg->register_update_menu_hook(gPluginId, UpdateMenuHook, nullptr))) return Registered(u, e, failed);
  if ((e = reg->register_idle_hook(gPluginId, IdleHook, nullptr))) return Registered(u, e, failed);
  if (gPanelSuite) {
    if ((e = gPanelSuite->register_create_panel_hook(gPluginId, kMatchName, CreatePanelHook, nullptr, 1)))
      return Registered(u, e, failed);
    gPanelRegistered = true;
  }
  return kHostNoError;
}
