// "AEGP Workspace Panel Suite" 1: dockable panels. A host without panels lacks it.
#pragma once

#include "hooks.h"

static constexpr const char* kWorkspacePanelSuiteName = "AEGP Workspace Panel Suite";
static constexpr int32_t kWorkspacePanelSuiteVersion = 1;

struct WorkspacePanelSuite1 {
  // 0: (id, match name, hook, refcon, takes_refcon 1): the host calls the hook each time
  // it builds the panel of that match name. The name is copied.
  HostError (*register_create_panel_hook)(int32_t plugin_id, const char* match_name,
                                          CreatePanelHookFunc hook, void* refcon,
                                          uint8_t takes_refcon);
  HostUnusedOp unused1;
  // 2: (panel, text): the panel's title.
  HostError (*set_title)(PanelHandle panel, const char* text);
  // 3: (match name): shows the panel when it is hidden and hides it when it is shown.
  HostError (*toggle_visibility)(const char* match_name);
};
static_assert(offsetof(WorkspacePanelSuite1, toggle_visibility) == 3 * sizeof(void*), "place 3");
