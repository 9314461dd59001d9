// Item fonts and the preferred size of an item in its font.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "dialog_internal.h"

namespace {

constexpr LONG kItemFontHeight = -9;

HFONT MakeFont(const char* face, LONG weight, bool italic) {
  LOGFONTA font{};
  font.lfHeight = kItemFontHeight;
  font.lfWeight = weight;
  font.lfItalic = italic ? 1 : 0;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&font);
}

void GiveFontToControl(HWND control, HFONT font) {
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
  SendMessageA(control, WM_SETREDRAW, 1, 0);
}

// What the preferred sizes are measured against.
struct Metrics {
  TEXTMETRICA system;  // of the system font
  SIZE text;           // the control's text in the item's font
  bool textEmpty;
};

Metrics Measure(const ADMItemObject* item) {
  Metrics metrics{};
  const ItemText text = ReadItemText(item);
  metrics.textEmpty = text.length == 0;
  const HDC dc = GetDC(item->control);
  const HGDIOBJ systemFont = GetStockObject(SYSTEM_FONT);
  const HGDIOBJ original = SelectObject(dc, systemFont);
  GetTextMetricsA(dc, &metrics.system);
  SelectObject(dc, item->font ? static_cast<HGDIOBJ>(item->font) : systemFont);
  GetTextExtentPoint32A(dc, text.chars, text.length, &metrics.text);
  SelectObject(dc, original);
  ReleaseDC(item->control, dc);
  return metrics;
}

// Writes the height too only for the kinds that have one.
void PreferredSize(const ADMItemObject* item, ADMSize* size) {
  size->x = 80;
  if (!item->control || item->kind == kADMPictureStatic) return;
  const Metrics m = Measure(item);
  const LONG lineHeight = m.system.tmHeight;
  const LONG charWidth = m.system.tmAveCharWidth;
  const LONG cx = m.text.cx;
  const LONG cy = m.text.cy;
  switch (item->kind) {
    case kADMTextStatic:
      *size = {cx + 2, cy + 2};
      break;
    case kADMCheckBox:
    case kADMRadioButton:
      if (m.textEmpty) {
        *size = {lineHeight, lineHeight};
      } else {
        *size = {cx + charWidth + lineHeight, std::max(cy, lineHeight)};
      }
      break;
    case kADMTextEdit:
      *size = {100, lineHeight + 8};
      break;
    case kADMPopupList:
      *size = {5 * charWidth + 100, lineHeight + 8};
      break;
    case kADMPushButton:
      *size = {cx + 3 * charWidth, (cy + 8) * 11 / 10};
      break;
    case kADMFrame:
      *size = {cx + 3 * charWidth, cy + 8};
      break;
    default:
      break;
  }
}

}  // namespace

HFONT MakeDefaultItemFont() { return MakeFont("MS Sans Serif", FW_NORMAL, false); }

HFONT MakeStyleFont(ADMFontStyle style) {
  struct StyleRow {
    const char* face;
    bool bold;
    bool italic;
  };
  static const StyleRow kStyles[] = {
      {"MS Sans Serif", false, false}, {"MS Sans Serif", false, false},
      {"MS Sans Serif", false, false}, {"MS Sans Serif", false, true},
      {"MS Sans Serif", false, true},  {"MS Sans Serif", true, false},
      {"MS Sans Serif", true, false},  {"MS Sans Serif", true, true},
      {"MS Sans Serif", true, true},   {"Courier", false, false},
      {"Courier", false, true},        {"Courier", true, false},
      {"Courier", true, true},
  };
  const bool known = style >= 0 && style < static_cast<ADMFontStyle>(std::size(kStyles));
  const StyleRow& row = kStyles[known ? style : 0];
  return MakeFont(row.face, row.bold ? FW_BOLD : FW_NORMAL, row.italic);
}

void ReplaceItemFont(ADMItemObject* item, HFONT font) {
  if (!font) return;
  const HFONT replaced = item->font;
  item->font = font;
  if (item->control) GiveFontToControl(item->control, font);
  if (replaced && replaced != font) DeleteObject(replaced);
}

void ReleaseItemFont(ADMItemObject* item) {
  if (!item->font) return;
  if (item->control && IsWindow(item->control)) {
    SendMessageA(item->control, WM_SETFONT, 0, 0);
  }
  DeleteObject(item->font);
  item->font = nullptr;
}

void ADMItemSetFont(ADMItemObject* item, ADMFontStyle style) {
  if (item) ReplaceItemFont(item, MakeStyleFont(style));
}

void ADMItemGetBestSizeAndFont(ADMItemObject* item, ADMSize* size) {
  if (!item) return;
  if (size) PreferredSize(item, size);
  ReplaceItemFont(item, MakeDefaultItemFont());
}
