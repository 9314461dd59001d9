// Tying a dialog to its floating window or panel container: the subclass and the property.
#include "dialog_internal.h"

HWND DialogHostWindow(const ADMDialogObject* dialog) {
  return dialog->window ? dialog->window : dialog->panelContainer;
}

void BindDialogWindow(ADMDialogObject* dialog, HWND window) {
  if (!window) return;
  dialog->previousWindowProc =
      reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  SetPropA(window, kADMWindowProperty, dialog);
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ADMDialogWindowProc));
}

void UnbindDialogWindow(ADMDialogObject* dialog, HWND window) {
  if (!window || !IsWindow(window)) return;
  const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  if (current == ADMDialogWindowProc && dialog->previousWindowProc) {
    SetWindowLongPtrA(window, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(dialog->previousWindowProc));
  }
  if (GetPropA(window, kADMWindowProperty) == dialog) RemovePropA(window, kADMWindowProperty);
}

ADMDialogObject* DialogOfWindow(HWND window) {
  void* dialog = GetPropA(window, kADMWindowProperty);
  return IsLiveDialog(dialog) ? static_cast<ADMDialogObject*>(dialog) : nullptr;
}
