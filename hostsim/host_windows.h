// The host's own windows: the main window (a real top-level window, owner of floating
// dialogs) and the container windows it makes for workspace panels.
#pragma once

#include <windows.h>

namespace hostsim {

class HostWindows {
 public:
  HostWindows();
  ~HostWindows();
  HostWindows(const HostWindows&) = delete;
  HostWindows& operator=(const HostWindows&) = delete;

  HWND main() const { return main_; }
  // A visible child of the main window, for one panel; the caller destroys it.
  HWND MakeContainer(int width, int height) const;
  // The main window's own procedure, to give it back should a plug-in leave it subclassed.
  static WNDPROC MainProc();

 private:
  HWND main_ = nullptr;
};

}  // namespace hostsim
