// Start-up: keeps the host's basic suite, creates the dialog object, obtains the menu
// command and registers the hooks.
#include "plugin_entry.h"

#include <cstdio>

#include "host_call_guard.h"
#include "host_suites.h"
#include "plugin_globals.h"
#include "plugin_hooks.h"
#include "plugin_version.h"
#include "tool_binding.h"

namespace {

constexpr int32_t kHookPriority = 1;
constexpr int32_t kAllCommands = 0;
// The panel keeps its match name through bug-fix releases.
constexpr int kMatchNameMajor = PLUGIN_VERSION_MAJOR;
constexpr int kMatchNameMinor = PLUGIN_VERSION_MINOR;

void Report(SuiteHandler& suites, const char* message) {
  suites.Utility()->report_info(gPluginID, message);
}

// Menu item, command hooks, menu and idle hooks, then the panel: the first failure stops.
HostError RegisterCommandAndHooks(SuiteHandler& suites) {
  const CommandSuite1* command = suites.Command();
  HostError error = command->insert_menu_command(gCommand, kToolName, kToolMenu, kMenuPositionEnd);
  if (error) return error;
  const RegisterSuite6* reg = suites.Register();
  error = reg->register_command_hook(gPluginID, kHookPriority, gCommand, CommandHook, nullptr);
  if (error) return error;
  error = reg->register_command_hook(gPluginID, kHookPriority, kAllCommands, PassThroughCommandHook,
                                     nullptr);
  if (error) return error;
  error = reg->register_update_menu_hook(gPluginID, UpdateMenuHook, nullptr);
  if (error) return error;
  error = reg->register_idle_hook(gPluginID, IdleHook, nullptr);
  if (error || !gPanelSuite) return error;
  error = gPanelSuite->register_create_panel_hook(gPluginID, gPanelMatchName, CreatePanelHook, nullptr, 1);
  gPanelHookRegistered = error == kHostNoError;
  return error;
}

HostError Start(const BasicSuite* basic, int32_t pluginId) {
  gBasicSuite = basic;
  gPluginID = pluginId;
  SuiteHandler suites(gBasicSuite);
  std::snprintf(gPanelMatchName, sizeof gPanelMatchName, "Vond_%s v%i.%i", kToolName, kMatchNameMajor,
                kMatchNameMinor);

  HostError error = suites.Register()->register_death_hook(gPluginID, DeathHook, nullptr);
  if (error) {
    Report(suites, "Could not register death hook.");
    return error;
  }
  error = CreateMainDlg();
  if (error) return error;
  error = suites.Command()->new_command(&gCommand);
  if (error || gCommand == 0) {
    Report(suites, "Could not add menu item.");
    return error;
  }
  error = RegisterCommandAndHooks(suites);
  if (error) Report(suites, "Could not register command hook.");
  return error;
}

}  // namespace

HostError PluginEntry(const BasicSuite* basic, int32_t, int32_t, int32_t pluginId, void**) {
  return GuardHostCall([&] { return Start(basic, pluginId); });
}

int32_t CreateMainDlg() {
  return GuardHostCall([]() -> HostError {
    ADMAcquireHostSuites();
    gMainDlg.reset();
    std::unique_ptr<AssistantDlg> dialog = NewMainDlg(gPluginID);
    if (!dialog) return kHostErrGeneric;
    // The one object survives its window: the next command or panel gives it a new one.
    dialog->deleteOnDestroy = 0;
    gMainDlg = std::move(dialog);
    return kHostNoError;
  });
}
