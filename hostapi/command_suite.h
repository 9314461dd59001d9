// "AEGP Command Suite" 1: menu commands.
#pragma once

#include "host_types.h"

static constexpr const char* kCommandSuiteName = "AEGP Command Suite";
static constexpr int32_t kCommandSuiteVersion = 1;

struct CommandSuite1 {
  // 0: (out command): a new command number, unique in the host; never 0 on success.
  HostError (*new_command)(int32_t* command);
  // 1: (command, text, menu, position): a menu item for the command; position -1 = end.
  HostError (*insert_menu_command)(int32_t command, const char* text, int32_t menu, int32_t position);
  HostUnusedOp unused2;
  HostUnusedOp unused3;
  // 4: (command): the item can be picked.
  HostError (*enable_command)(int32_t command);
  // 5: (command): the item is greyed out.
  HostError (*disable_command)(int32_t command);
  // 6: (command, checked): shows or hides the item's check mark.
  HostError (*check_command)(int32_t command, uint8_t checked);
  // 7: (command): runs a host command now, synchronously (2080 duplicates the selection).
  HostError (*do_command)(int32_t command);
};
static_assert(offsetof(CommandSuite1, do_command) == 7 * sizeof(void*), "place 7");
