// Popup lists. A list is its own single entry: the list calls aim it at an index and hand
// it out, and the entry calls act on the popup at that index.
#include "dialog_internal.h"

namespace {

LRESULT SendToPopup(const ADMListObject* list, UINT message, WPARAM wParam, LPARAM lParam) {
  return list->control ? SendMessageA(list->control, message, wParam, lParam) : 0;
}

int32_t EntryCount(const ADMListObject* list) {
  const LRESULT count = SendToPopup(list, CB_GETCOUNT, 0, 0);
  return count > 0 ? static_cast<int32_t>(count) : 0;
}

ADMListObject* HandOut(ADMListObject* list, int32_t index) {
  list->index = index;
  list->list = list;
  return list;
}

// The list behind an entry that a list call handed out and whose index is in the popup.
ADMListObject* EntryInPopup(ADMListObject* entry) {
  ADMListObject* list = entry ? entry->list : nullptr;
  if (!list || list->index < 0 || list->index >= EntryCount(list)) return nullptr;
  return list;
}

}  // namespace

ADMListObject* ADMItemGetList(ADMItemObject* item) {
  if (!item) return nullptr;
  item->list.control = item->control;
  return &item->list;
}

int32_t ADMListNumberOfEntries(ADMListObject* list) { return list ? EntryCount(list) : 0; }

ADMListObject* ADMListInsertEntry(ADMListObject* list, int32_t index) {
  if (!list) return nullptr;
  SendToPopup(list, CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(""));
  return HandOut(list, index);
}

void ADMListRemoveEntry(ADMListObject* list, int32_t index) {
  if (list) SendToPopup(list, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

ADMListObject* ADMListIndexEntry(ADMListObject* list, int32_t index) {
  return list ? HandOut(list, index) : nullptr;
}

ADMListObject* ADMListGetActiveEntry(ADMListObject* list) {
  if (!list || !list->control) return nullptr;
  HandOut(list, static_cast<int32_t>(SendToPopup(list, CB_GETCURSEL, 0, 0)));
  return EntryCount(list) > 0 ? list : nullptr;
}

int32_t ADMEntryGetIndex(ADMListObject* entry) {
  return entry && entry->list ? entry->list->index : 0;
}

void ADMEntrySelect(ADMListObject* entry, int32_t select) {
  ADMListObject* list = EntryInPopup(entry);
  if (list && select) SendToPopup(list, CB_SETCURSEL, static_cast<WPARAM>(list->index), 0);
}

void ADMEntrySetText(ADMListObject* entry, const char* text) {
  ADMListObject* list = EntryInPopup(entry);
  if (!list || !text) return;
  const auto index = static_cast<WPARAM>(list->index);
  SendToPopup(list, CB_DELETESTRING, index, 0);
  SendToPopup(list, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text));
}
