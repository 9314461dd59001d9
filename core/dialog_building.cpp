// The one way a tool's Init builds its dialog from the tool's table.
#include "adm.h"
#include "assistant_dlg.h"
#include "item_spec.h"

int32_t AssistantDlg::BuildDialog(const DialogLayout& layout) {
  // A dialog with only some of its items would arrange by options the user cannot see,
  // its missing items reading as unchecked or 0: a refused item or anything thrown fails
  // the dialog's creation.
  int32_t result = kHostErrGeneric;
  try {
    result = AssistantDlg::Init();
    SetLocalRect({0, 0, layout.width, layout.height});
    const bool complete = CreateItems(layout.items, layout.itemCount);
    const bool labelled = CreateVersionLabel(layout.versionLabel) != nullptr;
    CenterOnScreen();
    ADMDialogShow(dialog, 0);  // the command hook shows it
    if (!(complete && labelled) && result == kHostNoError) result = kHostErrGeneric;
  } catch (...) {
    if (result == kHostNoError) result = kHostErrGeneric;
  }
  return result;
}
