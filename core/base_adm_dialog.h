// The root of the dialog classes: turns the toolkit's plain dialog procedures into
// virtual operations of one object, and creates its toolkit dialog.
#pragma once

#include <cstdint>

#include "hostapi.h"

struct ADMDialogObject;
struct ADMNotifierObject;

class IADMDialog {
 public:
  ADMDialogObject* dialog = nullptr;  // null until created, null again once destroyed
};

class BaseADMDialog : public IADMDialog {
 public:
  BaseADMDialog() = default;
  BaseADMDialog(const BaseADMDialog&) = delete;
  BaseADMDialog& operator=(const BaseADMDialog&) = delete;

  // Installs the procedures; overrides call it first.
  virtual int32_t Init();
  virtual void Draw(void* drawer);      // unsupported: ends the process
  virtual int32_t Track(void* tracker);  // unsupported: ends the process
  virtual void Notify(ADMNotifierObject* notifier);
  virtual void OnDestroy();
  // Destroys a toolkit dialog still held, without calling OnDestroy.
  virtual ~BaseADMDialog();
  // A floating toolkit dialog; null on failure. Init runs inside.
  virtual ADMDialogObject* Create();
  // A toolkit dialog inside a host panel's container; null on failure.
  virtual ADMDialogObject* CreateInPanel(const WorkspacePanelSuite1* panelSuite, PanelHandle panel,
                                         HostWindow panelContainer, PanelFunctions* panelFunctionsOut,
                                         void** refconOut);
  virtual void Modal();  // unsupported: ends the process

  int32_t isModal = 0;
  // While set, the object is deleted once its toolkit dialog is destroyed.
  int32_t deleteOnDestroy = 1;

  // The procedures handed to the toolkit; each finds its object as the dialog's user data.
  static int32_t InitProc(ADMDialogObject* dialog);
  static void NotifyProc(ADMDialogObject* dialog, ADMNotifierObject* notifier);
  static void DestroyProc(ADMDialogObject* dialog);
  static void DrawProc(ADMDialogObject* dialog, void* drawer);
  static int32_t TrackProc(ADMDialogObject* dialog, void* tracker);
};
