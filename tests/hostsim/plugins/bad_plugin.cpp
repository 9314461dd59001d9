// A test plug-in that misuses the host interface on purpose ("Badplug"). Picking its
// menu command commits one misuse of every kind the strict host checks for; its window
// (class ZephADMClass, never destroyed) has a button 66 whose click crashes the process.
#include <windows.h>

#include <cmath>
#include <thread>

#include "hostapi.h"
#include "scoped_suite.h"

// Registers one menu command whose hook runs a fixed sequence of suite calls and then opens a
// window that is left standing. PluginEntry stores the suite table and the plug-in id in globals
// first, because Acquire and ScopedSuite both go through gBasic. CommandHook hands over to
// Misbehave, which holds some suites by scope and fetches others raw, and so settles for each
// suite whether and when a release is made.
const BasicSuite* gBasic = nullptr;
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

int32_t gPluginId = 0;
int32_t gCommand = 0;
HWND gWindow = nullptr;

// The table comes back bare, with no release tied to it, so the caller decides when or whether
// release_suite follows.
template <typename Table>
const Table* Acquire(const char* name, int32_t version) {
  const void* table = nullptr;
  gBasic->acquire_suite(name, version, &table);
  return static_cast<const Table*>(table);
}

// A button reports its click to the parent as WM_COMMAND with its id in the low word of wparam; 66
// is the id MakeWindow gives the button.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND && LOWORD(wparam) == 66) {
    // Without volatile the compiler could drop the store, and the click would then do nothing.
    volatile int* nowhere = nullptr;
    *nowhere = 1;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// Left alive at unload.
void MakeWindow() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = reinterpret_cast<HINSTANCE>(&__ImageBase);
  wc.lpszClassName = "ZephADMClass";
  RegisterClassA(&wc);
  gWindow = CreateWindowExA(0, "ZephADMClass", "Badplug", WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, 300, 200,
                            nullptr, nullptr, wc.hInstance, nullptr);
  // For a child window the menu argument carries the control id, the 66 that WindowProc tests.
  CreateWindowExA(0, "BUTTON", "Crash", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24, gWindow,
                  reinterpret_cast<HMENU>(66), wc.hInstance, nullptr);
}

// The collection goes out through kept, because the caller needs no more than the layer but the
// handle stays open.
LayerHandle FirstSelected(const CompSuite4* comps, const CollectionSuite1* coll, CompHandle comp,
                          CollectionHandle* kept) {
  comps->get_new_selection(gPluginId, comp, kept);  // never disposed
  CollectionItem entry{};
  coll->get_item(*kept, 0, &entry);
  return entry.layer;
}

// The order matters: the first position write has to come before start_undo_group, since the group
// opened there stays open and would cover it.
void Misbehave() {
  const auto* streams = Acquire<StreamSuite4>(kStreamSuiteName, kStreamSuiteVersion);  // never released
  ScopedSuite<ItemSuite3> items(kItemSuiteName, kItemSuiteVersion);
  ScopedSuite<CompSuite4> comps(kCompSuiteName, kCompSuiteVersion);
  ScopedSuite<CollectionSuite1> coll(kCollectionSuiteName, kCollectionSuiteVersion);
  ScopedSuite<LayerSuite5> layers(kLayerSuiteName, kLayerSuiteVersion5);
  ItemHandle item = nullptr;
  CompHandle comp = nullptr;
  items->get_active_item(&item);
  comps->get_comp_from_item(item, &comp);
  CollectionHandle selection = nullptr;
  LayerHandle layer = FirstSelected(comps.operator->(), coll.operator->(), comp, &selection);
  CollectionHandle extra = nullptr;
  coll->new_collection(gPluginId, &extra);  // never disposed

  StreamHandle stream = nullptr;
  streams->get_new_layer_stream(gPluginId, layer, kStreamPosition, &stream);  // never disposed
  LayerStreamValue moved{stream, 1, 2, 3, 0};
  streams->set_stream_value(gPluginId, stream, &moved);  // outside any undo group

  ScopedSuite<UtilitySuite3> util(kUtilitySuiteName, kUtilitySuiteVersion);
  util->start_undo_group("Badplug");  // never ended
  // This write falls inside the open undo group, so the NaN in its first component is the one
  // thing that sets it apart.
  LayerStreamValue broken{stream, std::nan(""), 0, 0, 0};
  streams->set_stream_value(gPluginId, stream, &broken);

  int32_t index = 0;
  layers->get_layer_index(reinterpret_cast<LayerHandle>(0x1234), &index);  // unknown handle
  CollectionHandle once = nullptr;
  coll->new_collection(gPluginId, &once);
  coll->dispose_collection(once);
  coll->dispose_collection(once);  // disposed handle

  double components[4];
  HostTime time{0, 1};
  streams->get_layer_stream_value(layer, 99, kTimeModeComp, &time, 0, components, nullptr);  // unknown stream

  // The lambda uses the locals by reference, so the join must come before they go out of scope;
  // destroying an unjoined thread would also end the process.
  std::thread other([&] { items->get_active_item(&item); });  // another thread
  other.join();

  gBasic->release_suite(kKeyframeSuiteName, kKeyframeSuiteVersion);  // never acquired
  // Fetched raw because a ScopedSuite would release once more at the end of the scope.
  const auto* released = Acquire<CommandSuite1>(kCommandSuiteName, kCommandSuiteVersion);
  gBasic->release_suite(kCommandSuiteName, kCommandSuiteVersion);
  released->check_command(gCommand, 1);  // after release

  MakeWindow();
}

HostError CommandHook(void*, void*, int32_t, int32_t, uint8_t, uint8_t* handled) {
  Misbehave();
  *handled = 1;
  return kHostNoError;
}

}  // namespace

// gBasic must be set before the first ScopedSuite is built, and new_command must fill gCommand
// before the menu entry and the hook use it.
extern "C" __declspec(dllexport) HostError PluginEntry(const BasicSuite* basic, int32_t, int32_t, int32_t plugin_id,
                                                       void**) {
  gBasic = basic;
  gPluginId = plugin_id;
  ScopedSuite<RegisterSuite6> reg(kRegisterSuiteName, kRegisterSuiteVersion);
  ScopedSuite<CommandSuite1> commands(kCommandSuiteName, kCommandSuiteVersion);
  if (!reg || !commands) return kHostErrMissingSuite;
  commands->new_command(&gCommand);
  commands->insert_menu_command(gCommand, "Badplug", kToolMenu, kMenuPositionEnd);
  return reg->register_command_hook(gPluginId, 1, gCommand, CommandHook, nullptr);
}
