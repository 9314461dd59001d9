/*
 * Plays one fixed session and calls the hooks around each step a fault can be aimed at. A failed
 * load ends the script before any hook is called. The options are set after the command and its
 * idle step, so that they are in place when Apply runs.
 */
#include "fault_script.h"

#include "common_items.h"
namespace hostsim {

namespace {

// Sets what the dialog has of these options; an item a tool lacks is passed over.
void SetOptions(Host& host) {
  // Asked afresh before each item is set, so an item that an earlier one enabled or hid is judged
  // as it is then.
  auto usable = [&host](int32_t id) {
    ItemInfo item = host.Item(id);
    return item.kind != ItemKind::kAbsent && item.visible && item.enabled;
  };
  for (int32_t id : {items::kRepeatLayers, items::kKeyPosition, items::kKeyOrientation, items::kKeyScale})
    if (usable(id)) host.SetChecked(id, true);
  if (usable(items::kRepeatCount)) host.Type(items::kRepeatCount, "2");
  if (usable(items::kTowardsCamera)) host.SetChecked(items::kTowardsCamera, true);
}

template <typename Step>
void InPhase(const PhaseHooks& hooks, Phase phase, Step step) {
  hooks.enter(phase);
  step();
  hooks.leave(phase);
}

}  // namespace

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::kEntry: return "entry";
    case Phase::kCommand: return "command";
    case Phase::kIdle: return "idle";
    case Phase::kMenu: return "menu update";
    case Phase::kApply: return "Apply";
    case Phase::kDeath: return "death";
  }
  return "?";
}

bool PlayFaultScript(ValidationSession& session, const PhaseHooks& hooks) {
  Host& host = session.host();
  if (!session.Load()) return false;
  InPhase(hooks, Phase::kEntry, [&] { host.RunEntry(); });
  InPhase(hooks, Phase::kMenu, [&] { host.RunUpdateMenu(); });
  InPhase(hooks, Phase::kCommand, [&] { host.PickCommand(); });
  InPhase(hooks, Phase::kIdle, [&] { host.RunIdle(); });
  SetOptions(host);
  InPhase(hooks, Phase::kApply, [&] { session.Apply(); });
  // Run without hooks, so that each phase is entered once in a script.
  host.RunIdle();
  host.RunUpdateMenu();
  InPhase(hooks, Phase::kDeath, [&] { host.RunDeath(); });
  return true;
}

}  // namespace hostsim
