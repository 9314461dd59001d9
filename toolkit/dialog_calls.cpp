// The dialog's stored procedures and data, item lookup, notifiers and the calls the
// toolkit does not offer.
#include <cstdlib>
#include <cstring>

#include "dialog_internal.h"

void ADMDialogSetNotifyProc(ADMDialogObject* dialog, ADMDialogNotifyProc proc) {
  if (dialog) dialog->notifyProc = proc;
}

void ADMDialogSetDestroyProc(ADMDialogObject* dialog, ADMDialogDestroyProc proc) {
  if (dialog) dialog->destroyProc = proc;
}

void ADMDialogSetDrawProc(ADMDialogObject* dialog, ADMDialogDrawProc proc) {
  if (dialog) dialog->drawProc = proc;
}

void ADMDialogSetTrackProc(ADMDialogObject* dialog, ADMDialogTrackProc proc) {
  if (dialog) dialog->trackProc = proc;
}

void ADMDialogSetUserData(ADMDialogObject* dialog, void* userData) {
  if (dialog) dialog->userData = userData;
}

void* ADMDialogGetUserData(ADMDialogObject* dialog) { return dialog ? dialog->userData : nullptr; }

void ADMDialogDefaultNotify(ADMDialogObject*, ADMNotifierObject* notifier) {
  if (notifier) notifier->defaultRequested = 1;
}

ADMItemObject* ADMDialogGetItem(ADMDialogObject* dialog, int32_t id) {
  if (!dialog) return nullptr;
  for (int32_t i = 0; i < dialog->itemCount; ++i) {
    if (dialog->items[i].id == id) return &dialog->items[i];
  }
  return nullptr;
}

ADMItemObject* ADMDialogGetNextItem(ADMDialogObject* dialog, ADMItemObject* item) {
  if (!dialog) return nullptr;
  if (!item) return dialog->itemCount > 0 ? &dialog->items[0] : nullptr;
  for (int32_t i = 0; i + 1 < dialog->itemCount; ++i) {
    if (&dialog->items[i] == item) return &dialog->items[i + 1];
  }
  return nullptr;
}

ADMItemObject* ADMNotifierGetItem(ADMNotifierObject* notifier) {
  return notifier ? notifier->item : nullptr;
}

int32_t ADMNotifierIsNotifierType(ADMNotifierObject* notifier, const char* type) {
  if (!notifier || !notifier->type || !type) return 0;
  return std::strcmp(notifier->type, type) == 0 ? 1 : 0;
}

void ADMUnsupportedCall(ADMDialogObject*) { std::abort(); }

void ADMUnsupportedDraw(ADMDialogObject*) { std::abort(); }
