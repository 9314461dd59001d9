#include "main_dlg.h"

#include "adm.h"
#include "dialog_items.h"
#include "tool_binding.h"

int32_t MainDlg::Init() {
  int32_t result = kHostErrGeneric;
  try {
    result = AssistantDlg::Init();
    CreateItems();
  } catch (...) {
    // A dialog built part way would read its missing items as unchecked or 0 and arrange
    // by settings nobody chose: fail its creation instead.
    return result != kHostNoError ? result : kHostErrGeneric;
  }
  return result;
}

void MainDlg::CreateItems() {
  using hoopspread::ItemKind;
  SetLocalRect({0, 0, hoopspread::kDialogWidth, hoopspread::kDialogHeight});
  for (size_t i = 0; i < hoopspread::kDialogItemCount; ++i) {
    const hoopspread::ItemSpec& spec = hoopspread::kDialogItems[i];
    ADMItemObject* item = nullptr;
    switch (spec.kind) {
      case ItemKind::kPushButton:
        CreateItem(&item, kADMPushButtonType, spec.place, spec.text, spec.id);
        break;
      case ItemKind::kPopupList:
        CreateItem(&item, kADMPopupListType, spec.place, spec.text, spec.id);
        break;
      case ItemKind::kLabel:
        CreateLabel(&item, {spec.place.x, spec.place.y}, spec.text, spec.id);
        break;
      case ItemKind::kFloatEdit:
        CreateFloatEdit(&item, spec.place, spec.id, spec.minimum, spec.maximum, spec.value);
        break;
      case ItemKind::kCheckBox:
        CreateCheckBox(&item, spec.place, spec.text, spec.id, spec.value != 0);
        break;
      case ItemKind::kRadioButton:
        CreateRadioButton(&item, spec.place, spec.text, spec.id, spec.value != 0);
        break;
      case ItemKind::kFrame:
        CreateFrame(&item, spec.place, spec.text, spec.id);
        break;
    }
  }
  CreateVersionLabel(hoopspread::kVersionLabelPoint);
  CenterOnScreen();
  ADMDialogShow(dialog, 0);
}

std::string MainDlg::GetToolName() { return kToolName; }
