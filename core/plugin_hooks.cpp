// The hooks the host calls while the deliverable runs.
#include "plugin_hooks.h"

#include "adm.h"
#include "host_call_guard.h"
#include "plugin_globals.h"

namespace {

// Brings the dialog in step with the project: whether an eligible layer is selected,
// the camera list, and the enabled state that follows from the first.
void CheckSelection(AssistantDlg& dialog) {
  const bool eligible = dialog.HasSelectedLayerOfKind(SelectableKinds);
  dialog.Refresh();
  dialog.SetEnabled(eligible ? 1 : 0);
}

HostError ShowToolDialog() {
  const bool docked = gPanelSuite && gPanelHookRegistered;
  if (docked) {
    // The host builds the panel through CreatePanelHook when it shows it.
    gPanelSuite->toggle_visibility(gPanelMatchName);
  } else if (gMainDlg && !gMainDlg->dialog) {
    // The toolkit may refuse (one floating window per deliverable); then there is no dialog.
    gMainDlg->Create();
    ADMDialogShow(gMainDlg->dialog, 0);
    gMainDlg->SetEnabled(0);
  }
  if (!gMainDlg) return kHostNoError;
  CheckSelection(*gMainDlg);
  if (!docked) ADMDialogShow(gMainDlg->dialog, 1);
  return kHostNoError;
}

}  // namespace

HostError DeathHook(void*, void*) {
  if (gMainDlg) ADMDialogShow(gMainDlg->dialog, 0);
  gMainDlg.reset();
  ADMReleaseHostSuites();
  gPanelHookRegistered = false;
  return kHostNoError;
}

HostError CommandHook(void*, void*, int32_t, int32_t, uint8_t, uint8_t* handled) {
  try {
    const HostError error = ShowToolDialog();
    if (handled) *handled = 1;
    return error;
  } catch (long code) {
    // The handled byte keeps the host's value.
    return static_cast<HostError>(code);
  } catch (...) {
    if (handled) *handled = 0;
    return kHostErrGeneric;
  }
}

HostError PassThroughCommandHook(void*, void*, int32_t, int32_t, uint8_t, uint8_t* handled) {
  if (handled) *handled = 0;
  return kHostNoError;
}

HostError UpdateMenuHook(void*, void*, int32_t) {
  return GuardHostCall([]() -> HostError {
    SuiteHandler suites(gBasicSuite);
    const CommandSuite1* command = suites.Command();
    const bool visible = gMainDlg && ADMDialogIsVisible(gMainDlg->dialog) == 1;
    const HostError error = command->check_command(gCommand, visible ? 1 : 0);
    if (error) return error;
    const bool eligible = gMainDlg && gMainDlg->HasSelectedLayerOfKind(SelectableKinds);
    return eligible ? command->enable_command(gCommand) : command->disable_command(gCommand);
  });
}

HostError IdleHook(void*, void*, int32_t*) {
  return GuardHostCall([]() -> HostError {
    if (gMainDlg && gMainDlg->dialog) CheckSelection(*gMainDlg);
    return kHostNoError;
  });
}

HostError CreatePanelHook(void*, void*, HostWindow container, PanelHandle panel,
                          PanelFunctions* functions, void** panelRefcon) {
  return GuardHostCall([&]() -> HostError {
    if (!gMainDlg) return kHostNoError;
    gMainDlg->CreateInPanel(gPanelSuite, panel, container, functions, panelRefcon);
    CheckSelection(*gMainDlg);
    return kHostNoError;
  });
}
