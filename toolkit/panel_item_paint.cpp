// What the platform's controls leave wrong on a host panel, put right while a control asks
// its parent for colours, on the device context it is about to draw with:
// - a frame (group box) never paints its inside, and a container that clips its children
//   does not paint there either, so the inside is filled here;
// - a disabled check box, radio button or frame embosses its text in system colours that
//   smear on a dark panel, so that text is drawn here plainly, and the control's own
//   drawing is kept off it.
#include "dialog_internal.h"

namespace {

// The box of a check box or radio button, from the control's left edge, at 96 dpi.
constexpr int kButtonBoxWidth = 13;
// Where a frame's title starts: the platform's group box indents it by this much.
constexpr int kFrameTitleIndent = 7;

RECT ClientRectOf(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  return client;
}

// The other visible item controls over the frame paint themselves; the frame's device
// context is not clipped by its siblings, so they are left out of its fill.
void ExcludeOtherItems(HDC dc, const ADMDialogObject* dialog, const ADMItemObject* frame) {
  for (int32_t i = 0; i < dialog->itemCount; ++i) {
    const ADMItemObject& other = dialog->items[i];
    // The control's own visibility, whether or not the panel is on screen just now.
    const bool shown = other.control && (GetWindowLongA(other.control, GWL_STYLE) & WS_VISIBLE);
    if (&other == frame || !shown) continue;
    RECT r{};
    GetWindowRect(other.control, &r);
    MapWindowPoints(nullptr, frame->control, reinterpret_cast<POINT*>(&r), 2);
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
  }
}

void FillFrameInside(const ADMDialogObject* dialog, const ADMItemObject* frame, HDC dc, HBRUSH brush) {
  const int saved = SaveDC(dc);
  const RECT client = ClientRectOf(frame->control);
  IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  ExcludeOtherItems(dc, dialog, frame);
  FillRect(dc, &client, brush);
  RestoreDC(dc, saved);
}

// Where the control draws its text: right of the box, or a frame's title on its top edge.
RECT TextArea(const ADMItemObject* item, HDC dc, const ItemText& text) {
  RECT area = ClientRectOf(item->control);
  if (item->kind != kADMFrame) {
    area.left += kButtonBoxWidth;
    return area;
  }
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.chars, text.length, &extent);
  // The group box clears one pixel round its title.
  area.left = kFrameTitleIndent - 1;
  area.right = kFrameTitleIndent + extent.cx + 1;
  area.bottom = area.top + extent.cy + 1;
  return area;
}

void DrawPlainText(const ADMItemObject* item, HDC dc, HBRUSH brush, COLORREF color) {
  const ItemText text = ReadItemText(item);
  if (text.length == 0) return;
  const int saved = SaveDC(dc);
  if (item->font) SelectObject(dc, item->font);
  const RECT area = TextArea(item, dc, text);
  FillRect(dc, &area, brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  if (item->kind == kADMFrame) {
    TextOutA(dc, kFrameTitleIndent, area.top - 1, text.chars, text.length);
  } else {
    int zeroWidth = 0;
    GetCharWidth32A(dc, '0', '0', &zeroWidth);
    RECT line = area;
    line.left += zeroWidth / 2;
    DrawTextA(dc, text.chars, text.length, &line, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  RestoreDC(dc, saved);
  ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
}

bool EmbossesWhenDisabled(ADMItemKind kind) {
  return kind == kADMCheckBox || kind == kADMRadioButton || kind == kADMFrame;
}

}  // namespace

void PaintBeforeControl(const ADMDialogObject* dialog, const ADMItemObject* item, HDC dc, HBRUSH brush,
                        COLORREF textColor) {
  if (!item->control || !dc) return;
  if (item->kind == kADMFrame) FillFrameInside(dialog, item, dc, brush);
  if (EmbossesWhenDisabled(item->kind) && !IsWindowEnabled(item->control)) {
    DrawPlainText(item, dc, brush, textColor);
  }
}
