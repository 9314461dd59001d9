// The one session every fault case plays: the standard composition, the dialog opened by
// the command, a few options set (Repeat Layers twice, keys for every property, facing the
// camera where the tool has it), one Apply, then idle and menu update again and the death
// hook. The host phases that faults are aimed at are marked as the script passes them.
#pragma once

#include <functional>

#include "validation_session.h"

namespace hostsim {

enum class Phase { kEntry, kCommand, kIdle, kMenu, kApply, kDeath };
static constexpr Phase kPhases[] = {Phase::kEntry, Phase::kMenu,  Phase::kCommand,
                                    Phase::kIdle,  Phase::kApply, Phase::kDeath};

// "entry", "command", "idle", "menu update", "Apply", "death".
const char* PhaseName(Phase phase);

struct PhaseHooks {
  std::function<void(Phase)> enter = [](Phase) {};
  std::function<void(Phase)> leave = [](Phase) {};
};

// Plays the script in a session whose project is built and plug-in not yet loaded. False
// when the plug-in could not be loaded.
bool PlayFaultScript(ValidationSession& session, const PhaseHooks& hooks);

}  // namespace hostsim
