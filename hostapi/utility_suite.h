// "AEGP Utility Suite" 3: reports, undo groups and the main window.
#pragma once

#include "host_types.h"

static constexpr const char* kUtilitySuiteName = "AEGP Utility Suite";
static constexpr int32_t kUtilitySuiteVersion = 3;

struct UtilitySuite3 {
  // 0: (id, text): shows the text to the user in the host's own message box.
  HostError (*report_info)(int32_t plugin_id, const char* text);
  HostUnusedOp unused1;
  HostUnusedOp unused2;
  HostUnusedOp unused3;
  HostUnusedOp unused4;
  // 5: (name): opens an undo group; every change until the matching end falls into it.
  HostError (*start_undo_group)(const char* name);
  // 6: (): ends the group the last start opened.
  HostError (*end_undo_group)(void);
  HostUnusedOp unused7;
  // 8: (out window): the host's main window (an HWND), owner of floating dialogs.
  HostError (*get_main_window)(HostWindow* window);
};
static_assert(offsetof(UtilitySuite3, get_main_window) == 8 * sizeof(void*), "place 8");
