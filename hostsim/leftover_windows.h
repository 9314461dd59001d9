// Windows the plug-in left behind at unload: its dialog windows and any window still
// running a window procedure inside the DLL. Each is reported and destroyed (or, for the
// host's main window, given its own procedure back) before the DLL is freed, so that no
// message reaches freed code.
#pragma once

#include "host_state.h"

namespace hostsim {

void DestroyLeftoverWindows(HostState& host);

}  // namespace hostsim
