#include "fault_script.h"

namespace hostsim {

namespace {

// Common item ids every tool shares.
constexpr int32_t kKeyPosition = 524;
constexpr int32_t kKeyOrientation = 525;
constexpr int32_t kKeyScale = 526;
constexpr int32_t kRepeatLayers = 528;
constexpr int32_t kRepeatCount = 529;
constexpr int32_t kTowardsCamera = 503;

// Sets what the dialog has of these options; an item a tool lacks is passed over.
void SetOptions(Host& host) {
  auto usable = [&host](int32_t id) {
    ItemInfo item = host.Item(id);
    return item.kind != ItemKind::kAbsent && item.visible && item.enabled;
  };
  for (int32_t id : {kRepeatLayers, kKeyPosition, kKeyOrientation, kKeyScale})
    if (usable(id)) host.SetChecked(id, true);
  if (usable(kRepeatCount)) host.Type(kRepeatCount, "2");
  if (usable(kTowardsCamera)) host.SetChecked(kTowardsCamera, true);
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
  host.RunIdle();
  host.RunUpdateMenu();
  InPhase(hooks, Phase::kDeath, [&] { host.RunDeath(); });
  return true;
}

}  // namespace hostsim
