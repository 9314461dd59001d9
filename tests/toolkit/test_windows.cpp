#include "test_windows.h"

#include <map>

#include "fake_host.h"

namespace {

std::vector<HostMessage> gMessages;
const char* const kHostClass = "ToolkitTestHostWindow";

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  bool unbound = false;
  if (message == WM_DESTROY) {
    unbound = !GetPropA(window, "ZephADMWin") &&
              reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == HostProc;
  }
  gMessages.push_back({window, message, wParam, lParam, unbound});
  if (message == WM_COMMAND) return kHostCommandAnswer;
  return DefWindowProcA(window, message, wParam, lParam);
}

HHOOK gDestroyHook = nullptr;
std::map<HWND, int> gDestroys;

LRESULT CALLBACK CountDestroys(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == WM_DESTROY) ++gDestroys[call->hwnd];
  return CallNextHookEx(gDestroyHook, code, wParam, lParam);
}

HHOOK gCreationHook = nullptr;
std::map<HWND, WindowRequest> gRequests;

LRESULT CALLBACK RecordCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTA* cs = reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
    gRequests[reinterpret_cast<HWND>(wParam)] = {static_cast<DWORD>(cs->style),
                                                 cs->dwExStyle, cs->x, cs->y, cs->cx, cs->cy,
                                                 cs->hwndParent, cs->hMenu, cs->hInstance};
  }
  return CallNextHookEx(gCreationHook, code, wParam, lParam);
}

DialogProbe* ProbeOf(ADMDialogObject* dialog) {
  return static_cast<DialogProbe*>(ADMDialogGetUserData(dialog));
}

void ProbeNotify(ADMDialogObject* dialog, ADMNotifierObject* notifier) {
  DialogProbe* probe = ProbeOf(dialog);
  probe->notifiedItems.push_back(ADMNotifierGetItem(notifier));
  probe->notifiedTypes.push_back(notifier->type);
  if (probe->requestDefault) ADMDialogDefaultNotify(dialog, notifier);
  if (probe->destroyInNotify) ADMDialogDestroy(dialog);
}

void ProbeDestroy(ADMDialogObject* dialog) {
  DialogProbe* probe = ProbeOf(dialog);
  ++probe->destroys;
  if (probe->onDestroy) probe->onDestroy(dialog);
}

int32_t ProbeInit(ADMDialogObject* dialog) {
  DialogProbe* probe = ProbeOf(dialog);
  ++probe->inits;
  ADMDialogSetNotifyProc(dialog, ProbeNotify);
  ADMDialogSetDestroyProc(dialog, ProbeDestroy);
  if (probe->build) probe->build(dialog);
  return probe->initResult;
}

}  // namespace

namespace {

bool RegisterHostClass() {
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = HostProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kHostClass;
    return RegisterClassA(&windowClass) != 0;
  }();
  return registered;
}

HWND MakeTopLevel(DWORD style) {
  if (!RegisterHostClass()) return nullptr;
  return CreateWindowExA(0, kHostClass, "host", style, 0, 0, 1200, 900, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

HWND HostFrame() {
  static const HWND frame = MakeTopLevel(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
  return frame;
}

HWND MakeHiddenTopLevel() { return MakeTopLevel(WS_POPUP); }

HWND MakeHostWindow(int clientWidth, int clientHeight) {
  const HWND frame = HostFrame();
  if (!frame) return nullptr;
  return CreateWindowExA(0, kHostClass, "container", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 20,
                         20, clientWidth, clientHeight, frame, nullptr, GetModuleHandleA(nullptr),
                         nullptr);
}

WNDPROC HostWindowProc() { return HostProc; }

const std::vector<HostMessage>& HostMessages() { return gMessages; }

void ClearHostMessages() { gMessages.clear(); }

int CountHostMessages(HWND window, UINT message) {
  int count = 0;
  for (const HostMessage& m : gMessages) count += m.window == window && m.message == message;
  return count;
}

DestroyCounter::DestroyCounter() {
  gDestroys.clear();
  gDestroyHook = SetWindowsHookExA(WH_CALLWNDPROC, CountDestroys, nullptr, GetCurrentThreadId());
}

DestroyCounter::~DestroyCounter() {
  if (gDestroyHook) UnhookWindowsHookEx(gDestroyHook);
  gDestroyHook = nullptr;
}

int DestroyCounter::Count(HWND window) const {
  auto found = gDestroys.find(window);
  return found == gDestroys.end() ? 0 : found->second;
}

CreationRecorder::CreationRecorder() {
  gRequests.clear();
  gCreationHook = SetWindowsHookExA(WH_CBT, RecordCreation, nullptr, GetCurrentThreadId());
}

CreationRecorder::~CreationRecorder() {
  if (gCreationHook) UnhookWindowsHookEx(gCreationHook);
  gCreationHook = nullptr;
}

WindowRequest CreationRecorder::Request(HWND window) const {
  auto found = gRequests.find(window);
  return found == gRequests.end() ? WindowRequest{} : found->second;
}

ADMDialogObject* CreateProbedFloating(DialogProbe& probe) {
  return ADMDialogCreateFloating(ProbeInit, &probe);
}

ADMDialogObject* CreateProbedPanel(DialogProbe& probe, HWND container, PanelFunctions* functions,
                                   void** refcon) {
  return ADMDialogCreateInPanel(ProbeInit, &probe, &kFakePanelSuite, TestPanel(), container,
                                functions, refcon);
}

PanelHandle TestPanel() { return reinterpret_cast<PanelHandle>(static_cast<uintptr_t>(0x7001)); }

ADMRect At(int32_t x, int32_t y, int32_t width, int32_t height) {
  return {x, y, x + width, y + height};
}

RECT ChildRect(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}
