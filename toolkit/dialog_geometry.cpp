// Placing, sizing, showing and titling dialogs; the screen's work area; the panel's size.
#include "dialog_internal.h"

namespace {

// Outer size minus client size of the floating window.
ADMSize FrameSize(HWND window) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  return {(outer.right - outer.left) - (client.right - client.left),
          (outer.bottom - outer.top) - (client.bottom - client.top)};
}

// Moves the window's outer corner to (x, y) and gives its client area the given size.
void PlaceWindow(HWND window, int32_t x, int32_t y, int32_t clientWidth, int32_t clientHeight) {
  const ADMSize frame = FrameSize(window);
  MoveWindow(window, x, y, clientWidth + frame.x, clientHeight + frame.y, TRUE);
}

}  // namespace

void ADMDialogShow(ADMDialogObject* dialog, int32_t show) {
  if (dialog && dialog->window) ShowWindow(dialog->window, show ? SW_SHOWNORMAL : SW_HIDE);
}

int32_t ADMDialogIsVisible(ADMDialogObject* dialog) {
  return dialog && dialog->window && IsWindowVisible(dialog->window) ? 1 : 0;
}

int32_t ADMDialogIsEnabled(ADMDialogObject* dialog) {
  return dialog && dialog->window && IsWindowEnabled(dialog->window) ? 1 : 0;
}

void ADMDialogSetBoundsRect(ADMDialogObject* dialog, const ADMRect* rect) {
  if (!dialog || !rect) return;
  if (!dialog->window) {
    dialog->bounds = *rect;
    return;
  }
  PlaceWindow(dialog->window, rect->left, rect->top, rect->right - rect->left,
              rect->bottom - rect->top);
}

void ADMDialogGetBoundsRect(ADMDialogObject* dialog, ADMRect* rect) {
  if (!dialog || !rect) return;
  if (!dialog->window) {
    *rect = dialog->bounds;
    return;
  }
  RECT client{};
  GetClientRect(dialog->window, &client);
  POINT origin{0, 0};
  ClientToScreen(dialog->window, &origin);
  *rect = {origin.x + client.left, origin.y + client.top, origin.x + client.right,
           origin.y + client.bottom};
}

void ADMDialogSetLocalRect(ADMDialogObject* dialog, const ADMRect* rect) {
  if (!dialog || !rect) return;
  if (!dialog->window) {
    const ADMRect b = dialog->bounds;
    dialog->bounds = {b.left + rect->left, b.top + rect->top, b.left + rect->right,
                      b.top + rect->bottom};
    return;
  }
  RECT outer{};
  GetWindowRect(dialog->window, &outer);
  PlaceWindow(dialog->window, outer.left + rect->left, outer.top + rect->top,
              rect->right - rect->left, rect->bottom - rect->top);
}

void ADMDialogSetText(ADMDialogObject* dialog, const char* text) {
  if (!dialog || !text) return;
  if (dialog->window) {
    SetWindowTextA(dialog->window, text);
  } else if (dialog->panel && dialog->panelSuite && dialog->panelSuite->set_title) {
    dialog->panelSuite->set_title(dialog->panel, text);
  }
}

bool ADMGetScreenWorkArea(ADMRect* rect) {
  if (!rect) return false;
  RECT area{};
  if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) {
    *rect = {area.left, area.top, area.right, area.bottom};
  } else {
    *rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return true;
}

HostError ADMPanelSnapSizes(void* refcon, PanelSize* sizes, int32_t* count) {
  // The host may still hold the refcon of a dialog that is gone.
  if (!IsLiveDialog(refcon) || !sizes || !count || *count < 1) return 0;
  const ADMRect& b = static_cast<ADMDialogObject*>(refcon)->bounds;
  sizes[0] = {b.right - b.left, b.bottom - b.top};
  *count = 1;
  return 0;
}
