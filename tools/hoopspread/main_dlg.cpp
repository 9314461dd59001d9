#include "hoopspread/main_dlg.h"

#include "adm.h"
#include "hoopspread/dialog_items.h"
#include "tool_binding.h"

// The Distance rule also covers the "From Center" line of the distance row.
MainDlg::MainDlg(int32_t pluginId)
    : VolumeDlg(pluginId, {kLastOrientationRadio, {kItemFromCenterLabel}, kItemScaleLayerToSize}) {}

int32_t MainDlg::Init() {
  int32_t result = kHostErrGeneric;
  try {
    result = AssistantDlg::Init();
    BuildItems();
  } catch (...) {
    // A dialog built part way would read its missing items as unchecked or 0 and arrange
    // by settings nobody chose: fail its creation instead.
    return result != kHostNoError ? result : kHostErrGeneric;
  }
  return result;
}

void MainDlg::BuildItems() {
  SetLocalRect({0, 0, hoopspread::kDialogWidth, hoopspread::kDialogHeight});
  CreateItems(hoopspread::kDialogItems, hoopspread::kDialogItemCount);
  CreateVersionLabel(hoopspread::kVersionLabelPoint);
  CenterOnScreen();
  ADMDialogShow(dialog, 0);
}

std::string MainDlg::GetToolName() { return kToolName; }
