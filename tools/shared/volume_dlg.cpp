/*
 * Keeps a volume dialog's dependent items enabled or greyed to match its checkboxes and radios,
 * and runs the arrange sequence over `layers`. A user change reaches Notify, which reruns only the
 * enable rule tied to that item, while SetEnabled reruns all four. Arrange fixes the order of the
 * steps; the derived class supplies the placing, orienting and sizing.
 */
#include "shared/volume_dlg.h"

#include <utility>

#include "adm.h"

namespace {

// The single-precision 1e-6, widened: no box side is thinner.
constexpr double kMinBoxSide = 9.999999974752427e-07;

constexpr int32_t kBoxItems[] = {
    kItemBoxXLabel, kItemBoxYLabel, kItemBoxZLabel, kItemBoxX, kItemBoxY, kItemBoxZ,
};
// The Distance group: only the stepped placement reads it.
constexpr int32_t kDistanceItems[] = {
    kItemXMin,      kItemXMax,          kItemXIncrement, kItemXMinLabel,  kItemXMaxLabel,  kItemXIncrementLabel,
    kItemYMin,      kItemYMax,          kItemYIncrement, kItemYMinLabel,  kItemYMaxLabel,  kItemYIncrementLabel,
    kItemZMin,      kItemZMax,          kItemZIncrement, kItemZMinLabel,  kItemZMaxLabel,  kItemZIncrementLabel,
    kItemDistanceFrame, kItemXAxisLabel, kItemYAxisLabel, kItemZAxisLabel,
};
// Follows the same rule as the Distance group: greyed while Distribute Randomly is checked.
constexpr int32_t kStartValueItems[] = {
    kItemStartX, kItemStartY, kItemStartZ, kItemStartXLabel, kItemStartYLabel, kItemStartZLabel,
};

// A value that is no number cannot come from the edit; should one, it reads as the floor.
double AtLeastMinBoxSide(float value) { return value >= kMinBoxSide ? value : kMinBoxSide; }

}  // namespace

VolumeDlg::VolumeDlg(int32_t pluginId, VolumeDialogItems items)
    : AssistantDlg(pluginId), items_(std::move(items)) {}

bool VolumeDlg::StartValuesInCenter() { return true; }

void VolumeDlg::Notify(ADMNotifierObject* notifier) {
  const int32_t id = ADMItemGetID(ADMNotifierGetItem(notifier));
  if (ADMNotifierIsNotifierType(notifier, kADMUserChangedNotifier)) {
    if (id == kItemDistributeRandomly) {
      UpdateDistanceItems();
    } else if (id == kItemScaleLayerTo) {
      UpdateScaleItems();
    } else if (id >= kItemPlaneXY && id <= items_.lastOrientationRadio) {
      // Checking one orientation radio unchecks the others, the camera choice among them.
      UpdateCameraItems();
    }
  }
  // The base class sees every notifier, including those handled above.
  AssistantDlg::Notify(notifier);
}

void VolumeDlg::SetEnabled(int32_t enable) {
  AssistantDlg::SetEnabled(enable);
  // Stop here when disabling: UpdateBoxItems enables unconditionally and would bring the box edits
  // back in a disabled dialog.
  if (!enable) return;
  UpdateBoxItems();
  UpdateScaleItems();
  UpdateDistanceItems();
  UpdateCameraItems();
}

void VolumeDlg::UpdateBoxItems() {
  for (int32_t id : kBoxItems) EnableItem(id, true);
}

void VolumeDlg::UpdateDistanceItems() {
  const bool stepped = !IsItemChecked(kItemDistributeRandomly);
  for (int32_t id : kDistanceItems) EnableItem(id, stepped);
  for (int32_t id : items_.extraDistanceItems) EnableItem(id, stepped);
  for (int32_t id : kStartValueItems) EnableItem(id, stepped);
}

void VolumeDlg::UpdateScaleItems() { EnableItem(kItemScaleLayerToSize, IsItemChecked(kItemScaleLayerTo)); }

void VolumeDlg::UpdateCameraItems() { EnableItem(kItemCameraPopup, IsItemChecked(kItemTowardsCamera)); }

int32_t VolumeDlg::Arrange() {
  if (layers.empty()) return 0;
  // Comes before placement, so that records it adds are placed, oriented and sized as well.
  ExpandRepeats();
  if (IsItemChecked(kItemDistributeRandomly)) {
    DistributeRandomly();
  } else {
    DistributeStepped();
  }
  // Must precede fitting: a fit through ShrinkLayersToFit computes each layer's corners from its
  // position and orientation.
  OrientLayers();
  if (IsScaleToFit()) ScaleLayersToFit();
  // Last, so that it sets the final size.
  if (IsItemChecked(kItemScaleLayerTo)) ScaleLayersTo(ItemFloat(items_.scaleLayerToTargetItem));
  return 0;
}

// An entry of 0 or -5 comes out as kMinBoxSide, so callers can divide by any side.
void VolumeDlg::GetBoxSize(Vector3D& out) {
  out.x = AtLeastMinBoxSide(ItemFloat(kItemBoxX));
  out.y = AtLeastMinBoxSide(ItemFloat(kItemBoxY));
  out.z = AtLeastMinBoxSide(ItemFloat(kItemBoxZ));
}
