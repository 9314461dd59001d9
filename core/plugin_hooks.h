// The hooks the entry registers. Every one runs on the host's user-interface thread.
#pragma once

#include <cstdint>

#include "hostapi.h"

HostError DeathHook(void* globalRefcon, void* refcon);
// The tool's own menu command: shows the dialog (or toggles the panel).
HostError CommandHook(void* globalRefcon, void* refcon, int32_t command, int32_t hookPriority,
                      uint8_t alreadyHandled, uint8_t* handled);
// Registered for every command; leaves each one to the host.
HostError PassThroughCommandHook(void* globalRefcon, void* refcon, int32_t command,
                                 int32_t hookPriority, uint8_t alreadyHandled, uint8_t* handled);
HostError UpdateMenuHook(void* globalRefcon, void* refcon, int32_t activeWindow);
HostError IdleHook(void* globalRefcon, void* refcon, int32_t* maxSleep);
HostError CreatePanelHook(void* globalRefcon, void* refcon, HostWindow container, PanelHandle panel,
                          PanelFunctions* functions, void** panelRefcon);
