// "AEGP Register Suite" 6: installs the plug-in's hooks.
#pragma once

#include "hooks.h"

static constexpr const char* kRegisterSuiteName = "AEGP Register Suite";
static constexpr int32_t kRegisterSuiteVersion = 6;

struct RegisterSuite6 {
  // 0: (id, priority, command, hook, refcon). command 0 asks for every command. The host
  // calls command hooks of one command in registration order until one sets handled.
  HostError (*register_command_hook)(int32_t plugin_id, int32_t priority, int32_t command,
                                     CommandHookFunc hook, void* refcon);
  // 1: (id, hook, refcon): called whenever the host updates its menus.
  HostError (*register_update_menu_hook)(int32_t plugin_id, UpdateMenuHookFunc hook, void* refcon);
  // 2: (id, hook, refcon): called once when the host shuts the plug-in down.
  HostError (*register_death_hook)(int32_t plugin_id, DeathHookFunc hook, void* refcon);
  HostUnusedOp unused3;
  HostUnusedOp unused4;
  HostUnusedOp unused5;
  HostUnusedOp unused6;
  HostUnusedOp unused7;
  // 8: (id, hook, refcon): called whenever the host is idle.
  HostError (*register_idle_hook)(int32_t plugin_id, IdleHookFunc hook, void* refcon);
};
static_assert(offsetof(RegisterSuite6, register_idle_hook) == 8 * sizeof(void*), "place 8");
