/*
 * Covers the same seven roles as Apexfold, but takes the ids and the dialog layout from
 * Hoopspread's own headers, which are included only here.
 */
#include "assistant_dlg.h"
#include "hoopspread/dialog_items.h"
#include "hoopspread/item_ids.h"
#include "tool_ids.h"

using R = hostsim::VolumeRole;

ToolIds HoopspreadIds() {
  return {"Hoopspread",
          &hoopspread::kDialogLayout,
          {{R::kBoxX, kItemBoxX},
           {R::kBoxY, kItemBoxY},
           {R::kBoxZ, kItemBoxZ},
           {R::kStartX, kItemStartX},
           {R::kStartY, kItemStartY},
           {R::kStartZ, kItemStartZ},
           {R::kUseCompCenter, kItemUseCompCenter}}};
}
