// The dialog window procedure installed on the floating window or the panel container,
// and the class procedure of the floating window.
#include "dialog_internal.h"

namespace {

LRESULT PassOn(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (previous) return CallWindowProcA(previous, window, message, wParam, lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

// The item whose own control sent the command: a menu command, an accelerator or a host
// child that happens to share an id runs nothing.
ADMItemObject* CommandItem(ADMDialogObject* dialog, WPARAM wParam, LPARAM lParam) {
  ADMItemObject* item = ADMDialogGetItem(dialog, LOWORD(wParam));
  const HWND sender = reinterpret_cast<HWND>(lParam);
  return item && item->control && item->control == sender ? item : nullptr;
}

// The notify procedure may destroy the dialog, so everything needed afterwards is copied
// first and the record is not touched again.
LRESULT OnCommand(ADMDialogObject* dialog, HWND window, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = dialog->previousWindowProc;
  ADMItemObject* item = HIWORD(wParam) == 0 ? CommandItem(dialog, wParam, lParam) : nullptr;
  if (!item || !dialog->notifyProc) return PassOn(previous, window, WM_COMMAND, wParam, lParam);
  ADMNotifierObject notifier{item, kADMUserChangedNotifier, 0};
  dialog->notifyProc(dialog, &notifier);
  if (!notifier.defaultRequested) return 0;
  if (!IsWindow(window)) return 0;
  return PassOn(previous, window, WM_COMMAND, wParam, lParam);
}

LRESULT OnClose(ADMDialogObject* dialog, HWND window) {
  if (dialog->notifyProc) {
    ADMNotifierObject notifier{nullptr, kADMCloseHitNotifier, 0};
    dialog->notifyProc(dialog, &notifier);
  }
  if (IsWindow(window)) ShowWindow(window, SW_HIDE);
  return 0;
}

LRESULT OnDestroy(ADMDialogObject* dialog, HWND window, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = dialog->previousWindowProc;
  if (!dialog->beingDestroyed) {
    ADMDialogTeardown(dialog, TeardownCause::kWindowGoing);
    FreeDialog(dialog);
  }
  return PassOn(previous, window, WM_DESTROY, wParam, lParam);
}

LRESULT PanelMessage(ADMDialogObject* dialog, HWND window, UINT message, WPARAM wParam,
                     LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      if (PaintPanel(dialog, window)) return 0;
      break;
    case WM_ERASEBKGND:
      if (HostColorsAvailable()) return 1;  // the paint fills the whole area
      break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: {
      LRESULT brush = 0;
      if (AnswerControlColor(dialog, window, message, wParam, lParam, &brush)) return brush;
      break;
    }
    case WM_SIZING:
      InvalidateRect(window, nullptr, FALSE);
      break;
  }
  return PassOn(dialog->previousWindowProc, window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK ADMDialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ADMDialogObject* dialog = DialogOfWindow(window);
  if (!dialog) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_COMMAND:
      return OnCommand(dialog, window, wParam, lParam);
    case WM_DESTROY:
      return OnDestroy(dialog, window, wParam, lParam);
    case WM_CLOSE:
      if (dialog->window) return OnClose(dialog, window);
      break;
  }
  if (!dialog->window) return PanelMessage(dialog, window, message, wParam, lParam);
  return PassOn(dialog->previousWindowProc, window, message, wParam, lParam);
}

LRESULT CALLBACK ADMClassWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
    case WM_DESTROY:
    case WM_SIZE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
