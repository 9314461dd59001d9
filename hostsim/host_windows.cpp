#include "host_windows.h"

namespace hostsim {

namespace {

constexpr const char* kMainClass = "HostSimMainWindow";
constexpr const char* kContainerClass = "HostSimPanelContainer";

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK ContainerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcA(window, message, wparam, lparam);
}

void RegisterClasses() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA wc = {};
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpfnWndProc = MainWindowProc;
  wc.lpszClassName = kMainClass;
  RegisterClassA(&wc);
  wc.lpfnWndProc = ContainerWindowProc;
  wc.lpszClassName = kContainerClass;
  RegisterClassA(&wc);
  registered = true;
}

}  // namespace

HostWindows::HostWindows() {
  RegisterClasses();
  // A plain popup, not a captioned window: under a display without a window manager the
  // system waits seconds for a captioned window to be withdrawn when it goes away.
  // It fills the work area, as a host's main window does: under such a display a window
  // opened wholly inside a popup smaller than the screen never reaches the screen (it
  // stays black there however often it paints), and the floating dialog opens inside it.
  RECT area{0, 0, 1280, 900};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  main_ = CreateWindowExA(0, kMainClass, "Host", WS_POPUP | WS_CLIPCHILDREN, area.left, area.top,
                          area.right - area.left, area.bottom - area.top, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  if (main_) ShowWindow(main_, SW_SHOWNOACTIVATE);
}

HostWindows::~HostWindows() {
  if (main_) DestroyWindow(main_);
}

HWND HostWindows::MakeContainer(int width, int height) const {
  return CreateWindowExA(0, kContainerClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                         width, height, main_, nullptr, GetModuleHandleA(nullptr), nullptr);
}

WNDPROC HostWindows::MainProc() { return MainWindowProc; }

}  // namespace hostsim
