// The deliverable's globals. Only the host's user-interface thread touches them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "assistant_dlg.h"

// The basic suite, gBasicSuite, lives with the toolkit (host_suites.h), which reads it too.
extern int32_t gPluginID;   // given to PluginEntry; passed to every registration and report
extern int32_t gCommand;    // the tool's menu command; 0 until the host assigned one
// The one dialog object: from PluginEntry to the death hook. It outlives its window.
extern std::unique_ptr<AssistantDlg> gMainDlg;
constexpr size_t kPanelMatchNameSize = 256;
extern char gPanelMatchName[kPanelMatchNameSize];  // "Vond_<tool> v1.4"
// The host builds the tool's panel through CreatePanelHook: set once its registration
// succeeded. Without it a command opens the floating dialog, as on a host without panels.
extern bool gPanelHookRegistered;
