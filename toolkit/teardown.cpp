// The end of a dialog. It runs once, whichever way it starts, and unhooks the dialog
// from its window before anything is freed, so that no later message finds the record.
#include "dialog_internal.h"

namespace {

void ReleaseItems(ADMDialogObject* dialog, bool destroyControls) {
  for (int32_t i = 0; i < dialog->itemCount; ++i) {
    ADMItemObject& item = dialog->items[i];
    ReleaseItemFont(&item);
    if (destroyControls && item.control && IsWindow(item.control)) DestroyWindow(item.control);
  }
  dialog->itemCount = 0;
}

}  // namespace

void ADMDialogTeardown(ADMDialogObject* dialog, TeardownCause cause) {
  dialog->beingDestroyed = 1;
  if (dialog->destroyProc) dialog->destroyProc(dialog);
  UnbindDialogWindow(dialog, DialogHostWindow(dialog));
  if (dialog->window && cause != TeardownCause::kWindowGoing && IsWindow(dialog->window)) {
    DestroyWindow(dialog->window);  // its controls go with it
  }
  // Panel controls belong to the host's container, which lives on; only a failed creation
  // takes back the ones it made.
  const bool panelCreationFailed = !dialog->window && cause == TeardownCause::kFailedCreation;
  ReleaseItems(dialog, panelCreationFailed);
  ReleaseControlBrush(dialog);
}

void ADMDialogDestroy(ADMDialogObject* dialog) {
  // A stale pointer (a dialog the host already tore down) is refused like a null one.
  if (!IsLiveDialog(dialog) || dialog->beingDestroyed) return;
  ADMDialogTeardown(dialog, TeardownCause::kCaller);
  FreeDialog(dialog);
}
