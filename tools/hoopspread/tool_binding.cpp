// What the core asks of this deliverable.
#include "tool_binding.h"

#include "hoopspread/main_dlg.h"

const char kToolName[] = "Hoopspread";

std::unique_ptr<AssistantDlg> NewMainDlg(int32_t pluginId) { return std::make_unique<MainDlg>(pluginId); }
