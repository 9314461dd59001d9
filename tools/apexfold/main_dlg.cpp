#include "apexfold/main_dlg.h"

#include "apexfold/dialog_items.h"
#include "tool_binding.h"

MainDlg::MainDlg(int32_t pluginId)
    : VolumeDlg(pluginId, {kLastOrientationRadio, {}, kItemScaleLayerToSize}) {}

int32_t MainDlg::Init() { return BuildDialog(apexfold::kDialogLayout); }

std::string MainDlg::GetToolName() { return kToolName; }
