// Creating dialogs: in a floating window of their own, or inside a host panel's container.
#include "dialog_internal.h"
#include "utility_suite.h"

namespace {

// The module that holds this code: the deliverable's own DLL (or the test program).
HINSTANCE ToolkitModuleInstance() {
  MEMORY_BASIC_INFORMATION info{};
  if (VirtualQuery(reinterpret_cast<const void*>(&ToolkitModuleInstance), &info, sizeof info) == 0) {
    return nullptr;
  }
  return static_cast<HINSTANCE>(info.AllocationBase);
}

ADMDialogObject* NewDialogFor(void* userData) {
  ADMDialogObject* dialog = NewDialog();
  dialog->userData = userData;
  dialog->moduleInstance = ToolkitModuleInstance();
  return dialog;
}

// Registers "ZephADMClass" under the module, or finds it registered by an earlier
// floating dialog of the same module.
bool EnsureWindowClass(HINSTANCE instance) {
  WNDCLASSA existing{};
  if (GetClassInfoA(instance, kADMClassName, &existing)) return true;
  WNDCLASSA windowClass{};
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = ADMClassWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kADMClassName;
  return RegisterClassA(&windowClass) != 0;
}

// The host's main window, or none when the host cannot be asked.
HWND HostMainWindow() {
  if (!gBasicSuite || !gBasicSuite->acquire_suite) return nullptr;
  const void* table = nullptr;
  if (gBasicSuite->acquire_suite(kUtilitySuiteName, kUtilitySuiteVersion, &table) != 0 || !table) {
    return nullptr;
  }
  HostWindow owner = nullptr;
  const auto* utility = static_cast<const UtilitySuite3*>(table);
  if (utility->get_main_window) utility->get_main_window(&owner);
  if (gBasicSuite->release_suite) gBasicSuite->release_suite(kUtilitySuiteName, kUtilitySuiteVersion);
  return static_cast<HWND>(owner);
}

// Runs the caller's init; false when it failed or destroyed the dialog itself.
bool RunInit(ADMDialogObject* dialog, ADMDialogInitProc initProc) {
  if (initProc && initProc(dialog) != 0) {
    if (IsLiveDialog(dialog)) {
      ADMDialogTeardown(dialog, TeardownCause::kFailedCreation);
      FreeDialog(dialog);
    }
    return false;
  }
  return IsLiveDialog(dialog);
}

void HandPanelToHost(ADMDialogObject* dialog, PanelFunctions* functionsOut, void** refconOut) {
  if (functionsOut) {
    functionsOut->snap_sizes = dialog ? ADMPanelSnapSizes : nullptr;
    functionsOut->reserved1 = nullptr;
    functionsOut->reserved2 = nullptr;
  }
  if (refconOut) *refconOut = dialog;
}

}  // namespace

ADMDialogObject* ADMDialogCreateFloating(ADMDialogInitProc initProc, void* userData) {
  ADMDialogObject* dialog = NewDialogFor(userData);
  if (!EnsureWindowClass(dialog->moduleInstance)) {
    FreeDialog(dialog);
    return nullptr;
  }
  dialog->window = CreateWindowExA(0, kADMClassName, "", WS_CAPTION | WS_SYSMENU, 0, 0, 600, 400,
                                   HostMainWindow(), nullptr, dialog->moduleInstance, nullptr);
  BindDialogWindow(dialog, dialog->window);
  return RunInit(dialog, initProc) ? dialog : nullptr;
}

ADMDialogObject* ADMDialogCreateInPanel(ADMDialogInitProc initProc, void* userData,
                                        const WorkspacePanelSuite1* panelSuite,
                                        PanelHandle panel, HWND panelContainer,
                                        PanelFunctions* panelFunctionsOut, void** refconOut) {
  HandPanelToHost(nullptr, panelFunctionsOut, refconOut);
  // A second subclass on top of a live one would call itself as its own previous procedure.
  if (panelContainer && GetPropA(panelContainer, kADMWindowProperty)) return nullptr;
  ADMDialogObject* dialog = NewDialogFor(userData);
  dialog->panelContainer = panelContainer;
  dialog->panel = panel;
  dialog->panelSuite = panelSuite;
  BindDialogWindow(dialog, panelContainer);
  if (!RunInit(dialog, initProc)) return nullptr;
  HandPanelToHost(dialog, panelFunctionsOut, refconOut);
  return dialog;
}
