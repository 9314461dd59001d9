// A panel dialog is painted in the host's colours: the container's background, and the
// text and background of its labels, check boxes, radio buttons, popups and frames.
#include "dialog_internal.h"

namespace {

// The host's colour of that id; false when the host cannot give it.
bool QueryHostColor(uint16_t colorId, COLORREF* color) {
  if (!HostColorsAvailable()) return false;
  HostColor channels{0, 0, 0};
  if (gAppSuite->get_color(colorId, &channels) != 0) return false;
  *color = HostColorToRGB(channels);
  return true;
}

ADMItemObject* ItemOfControl(ADMDialogObject* dialog, HWND control) {
  for (int32_t i = 0; i < dialog->itemCount; ++i) {
    if (dialog->items[i].control == control) return &dialog->items[i];
  }
  return nullptr;
}

bool TakesHostTextColor(ADMItemKind kind) {
  return kind == kADMTextStatic || kind == kADMCheckBox || kind == kADMRadioButton ||
         kind == kADMPopupList || kind == kADMFrame;
}

// The one brush a dialog answers with; it must outlive the control's painting, so it is
// kept until the colour changes or the dialog goes.
HBRUSH ControlBrush(ADMDialogObject* dialog, COLORREF color) {
  if (dialog->controlBrush && dialog->controlBrushColor == color) return dialog->controlBrush;
  const HBRUSH brush = CreateSolidBrush(color);
  if (!brush) return dialog->controlBrush;
  ReleaseControlBrush(dialog);
  dialog->controlBrush = brush;
  dialog->controlBrushColor = color;
  return brush;
}

}  // namespace

BYTE HostChannelTo8Bit(uint16_t channel) {
  const unsigned quotient = channel / 255u;
  return static_cast<BYTE>(quotient > 255u ? 255u : quotient);
}

COLORREF HostColorToRGB(const HostColor& color) {
  return RGB(HostChannelTo8Bit(color.red), HostChannelTo8Bit(color.green),
             HostChannelTo8Bit(color.blue));
}

bool HostColorsAvailable() { return gAppSuite && gAppSuite->get_color; }

bool PaintPanel(ADMDialogObject*, HWND container) {
  COLORREF background = 0;
  if (!QueryHostColor(kHostColorPanelBackground, &background)) return false;
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(container, &paint);
  RECT client{};
  GetClientRect(container, &client);
  if (const HBRUSH brush = CreateSolidBrush(background)) {
    FillRect(dc, &client, brush);
    DeleteObject(brush);
  }
  EndPaint(container, &paint);
  return true;
}

bool AnswerControlColor(ADMDialogObject* dialog, HWND container, UINT message, WPARAM wParam,
                        LPARAM lParam, LRESULT* result) {
  const ADMItemObject* item = ItemOfControl(dialog, reinterpret_cast<HWND>(lParam));
  COLORREF background = 0;
  if (!item || !QueryHostColor(kHostColorPanelBackground, &background)) return false;
  // Prepares the device context with the default colours; the brush it answers is the
  // system's own and is not ours to delete.
  DefWindowProcA(container, message, wParam, lParam);
  const HDC dc = reinterpret_cast<HDC>(wParam);
  const HBRUSH brush = ControlBrush(dialog, background);
  if (!brush) return false;
  COLORREF text = 0;
  const uint16_t textColorId = item->disabled ? kHostColorDisabledText : kHostColorText;
  const bool hostText = TakesHostTextColor(item->kind) && QueryHostColor(textColorId, &text);
  if (hostText) PaintBeforeControl(dialog, item, dc, brush, text);
  SetBkMode(dc, TRANSPARENT);
  if (hostText) SetTextColor(dc, text);
  *result = reinterpret_cast<LRESULT>(brush);
  return true;
}

void ReleaseControlBrush(ADMDialogObject* dialog) {
  if (dialog->controlBrush) DeleteObject(dialog->controlBrush);
  dialog->controlBrush = nullptr;
  dialog->controlBrushColor = 0;
}
