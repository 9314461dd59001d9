// "AEGP Register Suite" 6: the plug-in's hooks.
#include "op.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

constexpr const char* kSuite = kRegisterSuiteName;
constexpr int32_t kVersion = kRegisterSuiteVersion;

HostError RegisterCommandHook(int32_t plugin_id, int32_t priority, int32_t command, CommandHookFunc hook,
                              void* refcon) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 0, "register command hook", "register command hook for " + std::to_string(command));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.OwnId(plugin_id, op.label()) || !host.NotNull(reinterpret_cast<void*>(hook), "the hook", op.label()))
    return kHostErrGeneric;
  // Command 0 passes without a lookup; any other number must be in host.commands. For 7 with no
  // such entry, the call reports a violation and stores no hook.
  if (command != 0 && host.commands.count(command) == 0) {
    op.Violate(kCheckBadArgument, "command " + std::to_string(command) + " was not handed out by new command");
    return kHostErrGeneric;
  }
  host.commandHooks.push_back({command, priority, hook, refcon});
  return kHostNoError;
}

// The shared body for hooks that carry only a function and a refcon: place and name identify the
// call for Op, and hooks is the list the entry joins once the checks pass.
template <typename Func>
HostError RegisterHook(int32_t place, const char* name, std::vector<HookEntry<Func>>& hooks, int32_t plugin_id,
                       Func hook, void* refcon) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, place, name);
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // The cast to void* lets one null check serve function pointers of different signatures.
  if (!host.OwnId(plugin_id, op.label()) || !host.NotNull(reinterpret_cast<void*>(hook), "the hook", op.label()))
    return kHostErrGeneric;
  hooks.push_back({hook, refcon});
  return kHostNoError;
}

// Current() supplies the list before Op has run its checks; RegisterHook leaves the list alone if
// the call is refused.
HostError RegisterUpdateMenuHook(int32_t plugin_id, UpdateMenuHookFunc hook, void* refcon) {
  return RegisterHook(1, "register update-menu hook", Current().updateMenuHooks, plugin_id, hook, refcon);
}

HostError RegisterDeathHook(int32_t plugin_id, DeathHookFunc hook, void* refcon) {
  return RegisterHook(2, "register death hook", Current().deathHooks, plugin_id, hook, refcon);
}

HostError RegisterIdleHook(int32_t plugin_id, IdleHookFunc hook, void* refcon) {
  return RegisterHook(8, "register idle hook", Current().idleHooks, plugin_id, hook, refcon);
}

}  // namespace

// Five nulls fill places 3 to 7, so that RegisterIdleHook sits at 8, the place it passes on.
const RegisterSuite6 kRegisterSuiteTable = {
    RegisterCommandHook, RegisterUpdateMenuHook, RegisterDeathHook, nullptr, nullptr, nullptr, nullptr, nullptr,
    RegisterIdleHook,
};

}  // namespace hostsim
