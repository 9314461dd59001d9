/*
 * Pairs eleven roles with Rondaxis's ids, with a centre where the other two tools have a start
 * point.
 */
#include "assistant_dlg.h"
#include "rondaxis/dialog_items.h"
#include "rondaxis/item_ids.h"
#include "tool_ids.h"

using R = hostsim::VolumeRole;

ToolIds RondaxisIds() {
  // List a role once only: the test compares this list's length with the runner's distinct roles.
  return {"Rondaxis",
          &rondaxis::kDialogLayout,
          {{R::kBoxX, kItemBoxX},
           {R::kBoxY, kItemBoxY},
           {R::kBoxZ, kItemBoxZ},
           {R::kCentreX, kItemCenterX},
           {R::kCentreY, kItemCenterY},
           {R::kCentreZ, kItemCenterZ},
           {R::kUseCompCenter, kItemUseCompCenter},
           {R::kEquatorOnly, kItemEquatorOnly},
           {R::kCreateRing, kItemCreateRing},
           {R::kRadiusSetByFirst, kItemRadiusSetByFirst},
           {R::kDistributeEvenly, kItemDistributeEvenly}}};
}
