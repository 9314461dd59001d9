// The MainDlg routines that Apexfold and Hoopspread share, the arrange slot among them over
// each tool's own steps. Each deliverable compiles this file against its own MainDlg,
// which supplies what differs between the two: kLastOrientationRadio, kExtraDistanceItems
// and kScaleLayerToTargetItem.
#include <main_dlg.h>

#include "adm.h"
#include "item_ids.h"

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
constexpr int32_t kStartValueItems[] = {
    kItemStartX, kItemStartY, kItemStartZ, kItemStartXLabel, kItemStartYLabel, kItemStartZLabel,
};

// A value that is no number cannot come from the edit; should one, it reads as the floor.
double AtLeastMinBoxSide(float value) { return value >= kMinBoxSide ? value : kMinBoxSide; }

}  // namespace

MainDlg::MainDlg(int32_t pluginId) : AssistantDlg(pluginId) {}

bool MainDlg::StartValuesInCenter() { return true; }

void MainDlg::Notify(ADMNotifierObject* notifier) {
  const int32_t id = ADMItemGetID(ADMNotifierGetItem(notifier));
  if (ADMNotifierIsNotifierType(notifier, kADMUserChangedNotifier)) {
    if (id == kItemDistributeRandomly) {
      UpdateDistanceItems();
    } else if (id == kItemScaleLayerTo) {
      UpdateScaleItems();
    } else if (id >= kItemPlaneXY && id <= kLastOrientationRadio) {
      // Checking one orientation radio unchecks the others, the camera choice among them.
      UpdateCameraItems();
    }
  }
  AssistantDlg::Notify(notifier);
}

void MainDlg::SetEnabled(int32_t enable) {
  AssistantDlg::SetEnabled(enable);
  if (!enable) return;
  UpdateBoxItems();
  UpdateScaleItems();
  UpdateDistanceItems();
  UpdateCameraItems();
}

void MainDlg::UpdateBoxItems() {
  for (int32_t id : kBoxItems) EnableItem(id, true);
}

void MainDlg::UpdateDistanceItems() {
  const bool stepped = !IsItemChecked(kItemDistributeRandomly);
  for (int32_t id : kDistanceItems) EnableItem(id, stepped);
  for (int32_t id : kExtraDistanceItems) EnableItem(id, stepped);
  for (int32_t id : kStartValueItems) EnableItem(id, stepped);
}

void MainDlg::UpdateScaleItems() { EnableItem(kItemScaleLayerToSize, IsItemChecked(kItemScaleLayerTo)); }

void MainDlg::UpdateCameraItems() { EnableItem(kItemCameraPopup, IsItemChecked(kItemTowardsCamera)); }

int32_t MainDlg::Arrange() {
  if (layers.empty()) return 0;
  ExpandRepeats();
  if (IsItemChecked(kItemDistributeRandomly)) {
    DistributeRandomly();
  } else {
    DistributeStepped();
  }
  OrientLayers();
  if (IsScaleToFit()) ScaleLayersToFit();
  // Last, so that it sets the final size.
  if (IsItemChecked(kItemScaleLayerTo)) ScaleLayersTo(ItemFloat(kScaleLayerToTargetItem));
  return 0;
}

void MainDlg::GetBoxSize(Vector3D& out) {
  out.x = AtLeastMinBoxSide(ItemFloat(kItemBoxX));
  out.y = AtLeastMinBoxSide(ItemFloat(kItemBoxY));
  out.z = AtLeastMinBoxSide(ItemFloat(kItemBoxZ));
}
