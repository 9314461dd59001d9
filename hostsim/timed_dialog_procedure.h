// While the host works the dialog through the window system (a click, typing, the pump after
// it), the window system's handling is the platform's time and the plug-in's dialog procedure
// inside it the plug-in's: the host wraps the dialog window's procedure for as long as the
// action lasts, when the host separates the platform's time at all.
#pragma once

#include <windows.h>

#include "host_state.h"

namespace hostsim {

class TimedDialogProcedure {
 public:
  TimedDialogProcedure(HostState& host, HWND dialog);
  ~TimedDialogProcedure();
  TimedDialogProcedure(const TimedDialogProcedure&) = delete;
  TimedDialogProcedure& operator=(const TimedDialogProcedure&) = delete;

 private:
  HWND dialog_ = nullptr;  // null when this one wrapped nothing
};

}  // namespace hostsim
