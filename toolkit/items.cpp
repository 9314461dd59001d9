// Items: making them from type strings, their text, place, enabled and check states.
#include <cstdlib>
#include <cstring>

#include "dialog_internal.h"

namespace {

struct KindRow {
  const char* typeString;
  ADMItemKind kind;
  const char* controlClass;
  DWORD style;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
const KindRow kKinds[] = {
    {kADMPictureStaticType, kADMPictureStatic, "STATIC", kChild},
    {kADMTextStaticType, kADMTextStatic, "STATIC", kChild | SS_LEFT},
    {kADMTextEditType, kADMTextEdit, "EDIT", kChild | WS_TABSTOP | ES_LEFT},
    {kADMCheckBoxType, kADMCheckBox, "BUTTON", kChild | WS_TABSTOP | BS_AUTOCHECKBOX},
    {kADMRadioButtonType, kADMRadioButton, "BUTTON", kChild | BS_AUTORADIOBUTTON},
    {kADMPopupListType, kADMPopupList, "COMBOBOX", kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST},
    {kADMPopupMenuType, kADMPopupList, "COMBOBOX", kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST},
    {kADMPushButtonType, kADMPushButton, "BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON},
    {kADMFrameType, kADMFrame, "BUTTON", kChild | BS_GROUPBOX},
};

// The popup's window covers its dropped-down list as well.
constexpr int kPopupHeight = 80;

// An unknown type string is a fault of the dialog's code, found on its first run.
const KindRow& KindOf(const char* typeString) {
  if (typeString) {
    for (const KindRow& row : kKinds) {
      if (std::strcmp(row.typeString, typeString) == 0) return row;
    }
  }
  std::abort();
}

// A run of radio buttons is one group: its first member starts it and the first other
// item after it closes it.
DWORD GroupBits(const ADMDialogObject* dialog, ADMItemKind kind) {
  const bool previousIsRadio =
      dialog->itemCount > 0 && dialog->items[dialog->itemCount - 1].kind == kADMRadioButton;
  const bool isRadio = kind == kADMRadioButton;
  return previousIsRadio != isRadio ? WS_GROUP | WS_TABSTOP : 0;
}

HWND MakeControl(const ADMDialogObject* dialog, const KindRow& row, DWORD style, int32_t id,
                 const ADMRect& bounds) {
  const HWND parent = DialogHostWindow(dialog);
  if (!parent) return nullptr;
  const int height = row.kind == kADMPopupList ? kPopupHeight : bounds.bottom - bounds.top;
  return CreateWindowExA(0, row.controlClass, "", style, bounds.left, bounds.top,
                         bounds.right - bounds.left, height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         dialog->moduleInstance, nullptr);
}

}  // namespace

ADMItemObject* ADMItemCreate(ADMDialogObject* dialog, int32_t id, const char* typeString,
                             const ADMRect* bounds) {
  if (!dialog) return nullptr;
  const KindRow& row = KindOf(typeString);
  if (dialog->itemCount >= kADMMaxItems) return nullptr;
  const DWORD style = row.style | GroupBits(dialog, row.kind);
  ADMItemObject* item = &dialog->items[dialog->itemCount++];
  *item = ADMItemObject{};
  item->dialog = dialog;
  item->id = id;
  item->kind = row.kind;
  item->control = MakeControl(dialog, row, style, id, bounds ? *bounds : ADMRect{});
  if (item->control) ReplaceItemFont(item, MakeDefaultItemFont());
  return item;
}

int32_t ADMItemGetID(ADMItemObject* item) { return item ? item->id : 0; }

void ADMItemSetText(ADMItemObject* item, const char* text) {
  if (item && item->control && text) SetWindowTextA(item->control, text);
}

ItemText ReadItemText(const ADMItemObject* item) {
  ItemText text{};
  if (item && item->control) {
    text.length = GetWindowTextA(item->control, text.chars, sizeof text.chars);
    if (text.length < 0) text.length = 0;
  }
  text.chars[text.length] = '\0';
  return text;
}

void ADMItemSetLocalRect(ADMItemObject* item, const ADMRect* rect) {
  if (!item || !item->control || !rect) return;
  RECT current{};
  GetWindowRect(item->control, &current);
  POINT corner{0, 0};
  if (const HWND parent = DialogHostWindow(item->dialog)) {
    corner = {current.left, current.top};
    ScreenToClient(parent, &corner);
  }
  MoveWindow(item->control, corner.x + rect->left, corner.y + rect->top, rect->right - rect->left,
             rect->bottom - rect->top, TRUE);
}

void ADMItemEnable(ADMItemObject* item, int32_t enable) {
  if (!item) return;
  item->disabled = enable ? 0 : 1;
  if (!item->control) return;
  if (item->kind == kADMTextStatic && !item->dialog->window) {
    // The control stays enabled: the panel shows the state through its text colour.
    InvalidateRect(item->control, nullptr, TRUE);
    return;
  }
  EnableWindow(item->control, enable ? TRUE : FALSE);
}

int32_t ADMItemIsEnabled(ADMItemObject* item) {
  return item && item->control && IsWindowEnabled(item->control) ? 1 : 0;
}

void ADMItemSetBooleanValue(ADMItemObject* item, int32_t value) {
  if (item && item->control) {
    SendMessageA(item->control, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

int32_t ADMItemGetBooleanValue(ADMItemObject* item) {
  return item && item->control && SendMessageA(item->control, BM_GETCHECK, 0, 0) != 0 ? 1 : 0;
}
