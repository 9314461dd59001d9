// The signatures of PluginEntry and of the hooks a plug-in registers. The host passes
// each hook the plug-in's global refcon and the refcon given at registration; ours are
// always null and never read.
#pragma once

#include "basic_suite.h"
#include "host_types.h"

// The export every general plug-in has: called once after loading, on the host's
// user-interface thread. plugin_id names the plug-in in every registration and report.
// global_refcon may be written with a value the host passes back to every hook.
typedef HostError (*PluginEntryFunc)(const BasicSuite* basic, int32_t major_version,
                                     int32_t minor_version, int32_t plugin_id,
                                     void** global_refcon);
#define PLUGIN_ENTRY_NAME "PluginEntry"

// The user picked a menu command. already_handled tells whether an earlier hook took it;
// writing 1 to *handled stops the host from calling further hooks for it.
typedef HostError (*CommandHookFunc)(void* global_refcon, void* refcon, int32_t command,
                                     int32_t hook_priority, uint8_t already_handled,
                                     uint8_t* handled);
// The host is about to show its menus: the plug-in enables and checks its items now.
typedef HostError (*UpdateMenuHookFunc)(void* global_refcon, void* refcon, int32_t active_window);
// The host shuts the plug-in down; no other hook is called afterwards.
typedef HostError (*DeathHookFunc)(void* global_refcon, void* refcon);
// The host is idle. *max_sleep is the longest the host will sleep before the next call,
// in milliseconds; a hook may lower it.
typedef HostError (*IdleHookFunc)(void* global_refcon, void* refcon, int32_t* max_sleep);

// Callbacks a plug-in gives the host for one workspace panel. The host calls
// snap_sizes while the panel lives: it fills up to *count sizes (count in: the room,
// at least 1; out: how many were written). The other two places may be null.
struct PanelSize {
  int32_t width;
  int32_t height;
};
struct PanelFunctions {
  HostError (*snap_sizes)(void* panel_refcon, PanelSize* sizes, int32_t* count);
  void* reserved1;
  void* reserved2;
};
static_assert(sizeof(PanelFunctions) == 3 * sizeof(void*), "PanelFunctions has three places");
static_assert(sizeof(PanelSize) == 8, "PanelSize is two int32");

// The host builds the plug-in's panel: container is the host's window for it. The hook
// fills *functions and may write *panel_refcon, which the host passes to every
// callback of that panel until it destroys the container.
typedef HostError (*CreatePanelHookFunc)(void* global_refcon, void* refcon, HostWindow container,
                                         PanelHandle panel, PanelFunctions* functions,
                                         void** panel_refcon);
