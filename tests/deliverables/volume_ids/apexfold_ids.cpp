/*
 * Pairs seven volume roles (box size, start point and the comp-centre switch) with Apexfold's item
 * ids, for comparison with the runner's table.
 */
#include "assistant_dlg.h"
#include "apexfold/dialog_items.h"
#include "shared/volume_item_ids.h"
#include "tool_ids.h"

using R = hostsim::VolumeRole;

ToolIds ApexfoldIds() {
  return {"Apexfold",
          &apexfold::kDialogLayout,
          {{R::kBoxX, kItemBoxX},
           {R::kBoxY, kItemBoxY},
           {R::kBoxZ, kItemBoxZ},
           {R::kStartX, kItemStartX},
           {R::kStartY, kItemStartY},
           {R::kStartZ, kItemStartZ},
           {R::kUseCompCenter, kItemUseCompCenter}}};
}
