/*
 * Reads a dialog through plain window calls and messages, with no help from the code that owns it.
 * FindDialogWindows finds the window, and ReadItem, ReadItems and ListItems then go through its
 * child controls. All three build their answers with ReadControl, which first settles the kind by
 * KindOfControl and then asks only the questions that kind of control understands. Nothing is
 * cached, so each call shows the state of that moment.
 */
#include "dialog_view.h"

#include <algorithm>
#include <cstring>

namespace hostsim {

namespace {

BOOL CALLBACK CollectDialog(HWND window, LPARAM found) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::strcmp(name, kDialogClassName) == 0) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  // TRUE keeps the enumeration going, so several dialogs are all found.
  return TRUE;
}

std::string WindowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int got = GetWindowTextA(window, &text[0], length + 1);
  // The announced length may exceed the real one, so the text is cut to what was copied; a failed
  // read gives an empty string.
  text.resize(static_cast<size_t>(got > 0 ? got : 0));
  return text;
}

std::string EntryText(HWND combo, int32_t index) {
  // CB_GETLBTEXT takes no buffer size, so the length has to be asked first and room made for the
  // terminating zero.
  LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(length));
  return text;
}

ItemKind ButtonKind(LONG style) {
  // The button types are numbers in the low bits, not separate flags, so they are masked out and
  // compared whole. Types not listed, such as owner-drawn buttons, become kOther.
  switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return ItemKind::kPushButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return ItemKind::kCheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ItemKind::kRadioButton;
    case BS_GROUPBOX: return ItemKind::kFrame;
  }
  return ItemKind::kOther;
}

ItemKind StaticKind(LONG style) {
  switch (style & SS_TYPEMASK) {
    case SS_BITMAP:
    case SS_ICON:
    case SS_ENHMETAFILE:
    case SS_OWNERDRAW: return ItemKind::kPictureStatic;
  }
  return ItemKind::kTextStatic;
}

ItemInfo ReadControl(HWND control) {
  ItemInfo info;
  info.id = GetDlgCtrlID(control);
  info.control = control;
  info.kind = KindOfControl(control);
  info.text = WindowText(control);
  info.enabled = IsWindowEnabled(control) != FALSE;
  // IsWindowVisible also looks at the parents: every item of a hidden dialog reads as not visible.
  info.visible = IsWindowVisible(control) != FALSE;
  // The third state of a three-state box is not BST_CHECKED, so it reads as unchecked.
  if (info.kind == ItemKind::kCheckBox || info.kind == ItemKind::kRadioButton)
    info.checked = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (info.kind == ItemKind::kPopupList) {
    info.selected = static_cast<int32_t>(SendMessageA(control, CB_GETCURSEL, 0, 0));
    LRESULT count = SendMessageA(control, CB_GETCOUNT, 0, 0);
    for (int32_t i = 0; i < count; ++i) info.entries.push_back(EntryText(control, i));
    // Replaces the window text read above with the selected entry. With no selection CB_GETCURSEL
    // gives -1 and the text becomes empty.
    info.text = info.selected >= 0 && info.selected < count ? info.entries[info.selected] : std::string();
  }
  return info;
}

ItemRect RectInDialog(HWND dialog, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  // Passing two points converts both corners of the rectangle in one call, from screen to client
  // coordinates.
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

const char* ItemKindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::kAbsent: return "absent";
    case ItemKind::kPictureStatic: return "picture static";
    case ItemKind::kTextStatic: return "text static";
    case ItemKind::kTextEdit: return "text edit";
    case ItemKind::kCheckBox: return "check box";
    case ItemKind::kRadioButton: return "radio button";
    case ItemKind::kPopupList: return "popup list";
    case ItemKind::kPushButton: return "push button";
    case ItemKind::kFrame: return "frame";
    case ItemKind::kOther: return "other";
  }
  return "other";
}

std::vector<HWND> FindDialogWindows() {
  std::vector<HWND> found;
  // Only windows of the calling thread are seen, so this must run on the thread that created the
  // dialog.
  EnumThreadWindows(GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

ItemKind KindOfControl(HWND control) {
  char name[64] = {};
  GetClassNameA(control, name, sizeof name);
  LONG style = GetWindowLongA(control, GWL_STYLE);
  // Window class names do not depend on case, hence the comparison without it.
  if (_stricmp(name, "Button") == 0) return ButtonKind(style);
  if (_stricmp(name, "Static") == 0) return StaticKind(style);
  if (_stricmp(name, "Edit") == 0) return ItemKind::kTextEdit;
  if (_stricmp(name, "ComboBox") == 0) return ItemKind::kPopupList;
  return ItemKind::kOther;
}

ItemInfo ReadItem(HWND dialog, int32_t id) {
  HWND control = dialog ? GetDlgItem(dialog, id) : nullptr;
  // A null dialog, an id without a control and a control that is not a direct child all give a
  // default item of kind kAbsent that still carries the id asked for.
  if (!control || GetParent(control) != dialog) {
    ItemInfo absent;
    absent.id = id;
    return absent;
  }
  return ReadControl(control);
}

std::vector<ItemInfo> ReadItems(HWND dialog) {
  std::vector<int32_t> ids;
  for (HWND child = dialog ? GetWindow(dialog, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT)) {
    int32_t id = GetDlgCtrlID(child);
    if (id != 0) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  // ReadItem finds one control per id, so a repeated id would list the same control twice.
  // Children with ids 5, 0, 3, 5 give items 3 and 5.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  std::vector<ItemInfo> items;
  for (int32_t id : ids) items.push_back(ReadItem(dialog, id));
  return items;
}

std::vector<ListedItem> ListItems(HWND dialog) {
  std::vector<ListedItem> items;
  for (HWND child = dialog ? GetWindow(dialog, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT))
    items.push_back({ReadControl(child), RectInDialog(dialog, child)});
  return items;
}

}  // namespace hostsim
