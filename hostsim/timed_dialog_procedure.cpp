#include "timed_dialog_procedure.h"

namespace hostsim {

namespace {

// The procedure the wrapper stands in front of, kept on the window itself.
constexpr const char* kWrappedProperty = "hostsim.timed.procedure";

WNDPROC Wrapped(HWND window) { return reinterpret_cast<WNDPROC>(GetPropA(window, kWrappedProperty)); }

LRESULT CALLBACK PluginsProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC wrapped = Wrapped(window);
  if (!wrapped) return DefWindowProcA(window, message, wParam, lParam);
  if (!HasCurrent()) return CallWindowProcA(wrapped, window, message, wParam, lParam);
  HostClock& clock = Current().clock;
  clock.EnterPlugin();
  const LRESULT result = CallWindowProcA(wrapped, window, message, wParam, lParam);
  clock.LeavePlugin();
  return result;
}

WNDPROC ProcedureOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)); }

}  // namespace

TimedDialogProcedure::TimedDialogProcedure(HostState& host, HWND dialog) {
  // An action inside another (the pump after a click) finds the wrapper in place already.
  if (!host.options.separatePlatformTime || !dialog || !IsWindow(dialog) || Wrapped(dialog)) return;
  SetPropA(dialog, kWrappedProperty, reinterpret_cast<HANDLE>(ProcedureOf(dialog)));
  SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PluginsProcedure));
  dialog_ = dialog;
}

TimedDialogProcedure::~TimedDialogProcedure() {
  if (!dialog_ || !IsWindow(dialog_)) return;
  // A procedure installed over the wrapper meanwhile still passes through it: it stays.
  if (ProcedureOf(dialog_) != PluginsProcedure) return;
  SetWindowLongPtrA(dialog_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Wrapped(dialog_)));
  RemovePropA(dialog_, kWrappedProperty);
}

}  // namespace hostsim
