// The fixed composition that the lifecycle, threading and fault checks work on: one layer
// of every kind the tools meet, most of them selected.
#pragma once

#include "host.h"

namespace hostsim {

void AddStandardLayers(Host& host);

// The menu item's text: the tool's name, once the entry ran; empty before.
std::string ToolName(const Host& host);

// Whether an undo group named after the tool holds at least one change.
bool ToolChangedSomething(const Host& host);

}  // namespace hostsim
