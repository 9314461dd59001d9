/*
 * Links the dialog's items to the layout code. A user change reaches Notify, which reruns just the
 * enable rules that read the changed item; each rule reads the check states afresh and sets its
 * items. Arrange takes one snapshot of the options, scales the layers if asked and passes both to
 * LayOutLayers.
 */
#include "rondaxis/main_dlg.h"

#include "adm.h"
#include "rondaxis/arrange_layers.h"
#include "rondaxis/dialog_items.h"
#include "shared/layer_scaling.h"
#include "tool_binding.h"

MainDlg::MainDlg(int32_t pluginId) : AssistantDlg(pluginId) {}

MainDlg::~MainDlg() = default;

// The result of building is handed on, so a failure reported there reaches the caller.
int32_t MainDlg::Init() { return BuildDialog(rondaxis::kDialogLayout); }

std::string MainDlg::GetToolName() { return kToolName; }

void MainDlg::Notify(ADMNotifierObject* notifier) {
  if (ADMNotifierIsNotifierType(notifier, kADMUserChangedNotifier)) {
    switch (ADMItemGetID(ADMNotifierGetItem(notifier))) {
      case kItemDistributeEvenly:
      case kItemCreateRing:
        // Only the range rule reads these two check states.
        UpdateRangeItems();
        break;
      case kItemWholeCylinder:
      case kItemSector:
      case kItemEquatorOnly:
        UpdateSurfaceItems();
        // Equator Only feeds both rules: it takes away the height items and makes the ring option
        // available.
        UpdateRangeItems();
        break;
      case kItemScaleLayer:
        UpdateScaleItems();
        break;
      case kItemRadiusSetByFirst:
        // All four rules read this choice, so all four run again.
        UpdateRadiusItems();
        UpdateSurfaceItems();
        UpdateRangeItems();
        UpdateScaleItems();
        break;
      default:
        break;
    }
  }
  // Every notifier goes on to the base class, including those handled above.
  AssistantDlg::Notify(notifier);
}

void MainDlg::SetEnabled(int32_t enable) {
  AssistantDlg::SetEnabled(enable);
  // The rules switch items on as well as off, so running them here would bring items of a disabled
  // dialog back to life.
  if (!enable) return;
  // The rules come after the base class call so that their states have the last word.
  UpdateScaleItems();
  UpdateRangeItems();
  UpdateSurfaceItems();
  UpdateRadiusItems();
}

int32_t MainDlg::Arrange() {
  if (layers.empty()) return 0;
  const LayoutSettings settings = ReadSettings();
  // Scaling has to come first, because the layouts take spacing and regions from the scaled sizes.
  if (settings.scaleLayer) ScaleLayersTo(settings.scaleTarget);
  // Repeats are passed as a callback, which leaves it to LayOutLayers when to expand the list.
  LayOutLayers(settings, layers, occupiedRegions, [this] { ExpandRepeats(); });
  return 0;
}

void MainDlg::ScaleLayersTo(float target) { ScaleRecordsTo(layers, target); }

bool MainDlg::ShouldSetOrientation() { return !IsSectorEmpty(); }

bool MainDlg::IsSectorEmpty() {
  // ReadSector fills all five members that the test looks at, so the defaults left in the others
  // do not matter.
  LayoutSettings s;
  ReadSector(s);
  return s.IsSectorEmpty();
}

void MainDlg::UpdateRangeItems() { SetItemStates(RangeItemStates(ReadRuleInputs())); }
void MainDlg::UpdateSurfaceItems() { SetItemStates(SurfaceItemStates(ReadRuleInputs())); }
void MainDlg::UpdateScaleItems() { SetItemStates(ScaleItemStates(ReadRuleInputs())); }
void MainDlg::UpdateRadiusItems() { SetItemStates(RadiusItemStates(ReadRuleInputs())); }

void MainDlg::SetItemStates(const ItemStates& states) const {
  for (const ItemState& state : states) EnableItem(state.id, state.enabled);
}

RuleInputs MainDlg::ReadRuleInputs() const {
  RuleInputs in;
  in.distributeEvenly = IsItemChecked(kItemDistributeEvenly);
  in.radiusSetByFirst = IsItemChecked(kItemRadiusSetByFirst);
  in.sector = IsItemChecked(kItemSector);
  in.equatorOnly = IsItemChecked(kItemEquatorOnly);
  in.createRing = IsItemChecked(kItemCreateRing);
  in.scaleLayer = IsItemChecked(kItemScaleLayer);
  return in;
}

LayoutSettings MainDlg::ReadSettings() const {
  LayoutSettings s;
  s.boxX = ItemFloat(kItemBoxX);
  s.boxY = ItemFloat(kItemBoxY);
  s.boxZ = ItemFloat(kItemBoxZ);
  s.radiusSetByFirst = IsItemChecked(kItemRadiusSetByFirst);
  s.firstLayerCount = ItemInt(kItemFirstLayerCount);
  s.centerX = ItemFloat(kItemCenterX);
  s.centerY = ItemFloat(kItemCenterY);
  s.centerZ = ItemFloat(kItemCenterZ);
  s.distributeEvenly = IsItemChecked(kItemDistributeEvenly);
  s.dontIntersect = IsItemChecked(kItemDontIntersect);
  s.scaleLayer = IsItemChecked(kItemScaleLayer);
  s.scaleTarget = ItemFloat(kScaleLayerToTargetItem);
  s.heightMin = ItemFloat(kItemHeightMin);
  s.heightMax = ItemFloat(kItemHeightMax);
  s.heightIncrement = ItemFloat(kItemHeightIncrement);
  s.longitudeMin = ItemFloat(kItemLongitudeMin);
  s.longitudeMax = ItemFloat(kItemLongitudeMax);
  s.longitudeIncrement = ItemFloat(kItemLongitudeIncrement);
  s.inward = IsItemChecked(kItemInward);
  s.beginFront = IsItemChecked(kItemBeginFront);
  s.beginBack = IsItemChecked(kItemBeginBack);
  // Right needs no member: StartAzimuth falls through to a quarter turn when Front, Back and Left
  // are all off.
  s.beginLeft = IsItemChecked(kItemBeginLeft);
  ReadSector(s);
  s.equatorOnly = IsItemChecked(kItemEquatorOnly);
  s.createRing = IsItemChecked(kItemCreateRing);
  // Repeating needs both the check box and its count edit to exist, otherwise it counts as off.
  s.repeatLayers = HasItem(kItemRepeatLayers) && HasItem(kItemRepeatCount) && IsItemChecked(kItemRepeatLayers);
  s.repeatCount = ItemInt(kItemRepeatCount);
  return s;
}

void MainDlg::ReadSector(LayoutSettings& s) const {
  s.sector = IsItemChecked(kItemSector);
  s.sideFront = IsItemChecked(kItemSideFront);
  s.sideRight = IsItemChecked(kItemSideRight);
  s.sideBack = IsItemChecked(kItemSideBack);
  s.sideLeft = IsItemChecked(kItemSideLeft);
}
