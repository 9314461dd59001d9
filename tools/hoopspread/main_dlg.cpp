#include "hoopspread/main_dlg.h"

#include "hoopspread/dialog_items.h"
#include "tool_binding.h"

// The Distance rule also covers the "From Center" line of the distance row.
MainDlg::MainDlg(int32_t pluginId)
    : VolumeDlg(pluginId, {kLastOrientationRadio, {kItemFromCenterLabel}, kItemScaleLayerToSize}) {}

int32_t MainDlg::Init() { return BuildDialog(hoopspread::kDialogLayout); }

std::string MainDlg::GetToolName() { return kToolName; }
