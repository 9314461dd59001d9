/*
 * Connects the toolkit's plain procedures to one C++ object, which travels as the dialog's user
 * data. Both creation calls pass InitProc and the object; InitProc stores the dialog and runs
 * Init, which installs the other procedures. From then on each procedure looks up its owner and
 * forwards to a virtual method. The end can start from either side: the toolkit's teardown reaches
 * DestroyProc, which may delete the object, while deleting the object first detaches and destroys
 * the dialog.
 */
#include "base_adm_dialog.h"

#include "adm.h"

namespace {

// Gives null once the destructor has cleared the user data, which is why the later procedures test
// the result. The cast back is exact because the creation calls store a BaseADMDialog pointer.
BaseADMDialog* OwnerOf(ADMDialogObject* dialog) {
  return static_cast<BaseADMDialog*>(ADMDialogGetUserData(dialog));
}

}  // namespace

int32_t BaseADMDialog::InitProc(ADMDialogObject* dialog) {
  BaseADMDialog* owner = OwnerOf(dialog);
  // The creation call has not returned the dialog yet.
  owner->dialog = dialog;
  // Init runs inside the toolkit's creation; a throw would leave a half-made dialog
  // behind, so it fails the creation instead.
  try {
    return owner->Init();
  } catch (...) {
    // Any nonzero result counts as a failed creation, the same as one returned by Init.
    return 1;
  }
}

void BaseADMDialog::NotifyProc(ADMDialogObject* dialog, ADMNotifierObject* notifier) {
  if (BaseADMDialog* owner = OwnerOf(dialog)) owner->Notify(notifier);
}

void BaseADMDialog::DestroyProc(ADMDialogObject* dialog) {
  BaseADMDialog* owner = OwnerOf(dialog);
  if (!owner) return;
  // Called before the delete, so overrides still run on the complete object with its dialog
  // pointer set.
  owner->OnDestroy();
  if (!owner->isModal && owner->deleteOnDestroy) {
    delete owner;
  } else if (owner->dialog == dialog) {
    // An object that outlives its dialog forgets it here, so its destructor will not destroy it
    // again; a different dialog held by then is kept.
    owner->dialog = nullptr;
  }
}

void BaseADMDialog::DrawProc(ADMDialogObject* dialog, void* drawer) {
  if (BaseADMDialog* owner = OwnerOf(dialog)) owner->Draw(drawer);
}

int32_t BaseADMDialog::TrackProc(ADMDialogObject* dialog, void* tracker) {
  BaseADMDialog* owner = OwnerOf(dialog);
  return owner ? owner->Track(tracker) : 0;
}

int32_t BaseADMDialog::Init() {
  ADMDialogSetDrawProc(dialog, DrawProc);
  ADMDialogSetTrackProc(dialog, TrackProc);
  ADMDialogSetNotifyProc(dialog, NotifyProc);
  ADMDialogSetDestroyProc(dialog, DestroyProc);
  return 0;
}

void BaseADMDialog::Draw(void*) { ADMUnsupportedDraw(dialog); }

int32_t BaseADMDialog::Track(void*) { ADMUnsupportedCall(dialog); }

void BaseADMDialog::Notify(ADMNotifierObject* notifier) { ADMDialogDefaultNotify(dialog, notifier); }

void BaseADMDialog::OnDestroy() {}

BaseADMDialog::~BaseADMDialog() {
  if (!dialog || isModal) return;
  // Detached first, so that the teardown calls back into no part of this object.
  ADMDialogSetUserData(dialog, nullptr);
  ADMDialogSetDrawProc(dialog, nullptr);
  ADMDialogSetNotifyProc(dialog, nullptr);
  ADMDialogSetDestroyProc(dialog, nullptr);
  ADMDialogDestroy(dialog);
  dialog = nullptr;
}

ADMDialogObject* BaseADMDialog::Create() {
  dialog = ADMDialogCreateFloating(InitProc, this);
  return dialog;
}

ADMDialogObject* BaseADMDialog::CreateInPanel(const WorkspacePanelSuite1* panelSuite, PanelHandle panel,
                                              HostWindow panelContainer,
                                              PanelFunctions* panelFunctionsOut, void** refconOut) {
  dialog = ADMDialogCreateInPanel(InitProc, this, panelSuite, panel, static_cast<HWND>(panelContainer),
                                  panelFunctionsOut, refconOut);
  return dialog;
}

void BaseADMDialog::Modal() {
  isModal = 1;
  ADMUnsupportedCall(dialog);
}
