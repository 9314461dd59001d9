// Hoopspread's arrange steps: each reads the dialog and runs the layout over the records.
#include "hoopspread/cylinder_fit.h"
#include "hoopspread/main_dlg.h"
#include "shared/layer_scaling.h"
#include "time_seed.h"

using hoopspread::LayerOrientation;

// Gathers the nine step fields afresh on each call, so edits in the dialog count at the next run.
// Equal Min and Max give a step without chance.
hoopspread::CylinderSteps MainDlg::ReadSteps() const {
  hoopspread::CylinderSteps steps;
  steps.angleMin = ItemFloat(kItemAngleMin);
  steps.angleMax = ItemFloat(kItemAngleMax);
  steps.angleIncrement = ItemFloat(kItemAngleIncrement);
  steps.heightMin = ItemFloat(kItemHeightMin);
  steps.heightMax = ItemFloat(kItemHeightMax);
  steps.heightIncrement = ItemFloat(kItemHeightIncrement);
  steps.distanceMin = ItemFloat(kItemDistanceMin);
  steps.distanceMax = ItemFloat(kItemDistanceMax);
  steps.distanceIncrement = ItemFloat(kItemDistanceIncrement);
  return steps;
}

// Continues the shared generator without reseeding, so repeated runs can differ when Min and Max
// do.
void MainDlg::DistributeStepped() {
  Vector3D size;
  GetBoxSize(size);
  hoopspread::PlaceStepped(layers, size, ReadSteps());
}

// The seed also governs later draws from the shared generator, such as random orientations made
// after this step.
void MainDlg::DistributeRandomly() {
  Vector3D size;
  GetBoxSize(size);
  // Reseeded with the time: two placements within one second agree.
  hoopspread::PlaceRandomly(layers, size, CurrentTimeSeed());
}

// Gives kKeep both for None and when no listed button is checked.
LayerOrientation MainDlg::ChosenOrientation() const {
  if (IsItemChecked(kItemOrientationNone)) return LayerOrientation::kKeep;
  // The first checked button in this order decides.
  static const struct {
    // The button names do not tell the mode: Rotate XY selects kTangent and Rotate XZ selects
    // kAzimuth.
    int32_t id;
    LayerOrientation mode;
  } kModes[] = {
      {kItemPlaneXY, LayerOrientation::kPlaneXY},
      {kItemPlaneXZ, LayerOrientation::kPlaneXZ},
      {kItemPlaneYZ, LayerOrientation::kPlaneYZ},
      {kItemTowardsCamera, LayerOrientation::kTowardsCamera},
      {kItemOrientationRandom, LayerOrientation::kRandom},
      {kItemRotateYZOutward, LayerOrientation::kOutward},
      {kItemRotateYZInward, LayerOrientation::kInward},
      {kItemRotateXY, LayerOrientation::kTangent},
      {kItemRotateXZ, LayerOrientation::kAzimuth},
  };
  for (const auto& m : kModes) {
    if (IsItemChecked(m.id)) return m.mode;
  }
  return LayerOrientation::kKeep;
}

// Has to follow the distribution, because the surface modes read the positions. The qualified call
// is needed: the bare name would find this member instead of the namespace function.
void MainDlg::OrientLayers() {
  Vector3D size;
  GetBoxSize(size);
  hoopspread::OrientLayers(layers, ChosenOrientation(), size, cameraFacingOrientation);
}

// Corners depend on position and orientation, so both must be set before this step.
void MainDlg::ScaleLayersToFit() {
  Vector3D size;
  GetBoxSize(size);
  hoopspread::ScaleLayersToFit(layers, size);
}

// The cylinder's size plays no part here, unlike in ScaleLayersToFit.
void MainDlg::ScaleLayersTo(float target) { ScaleRecordsTo(layers, target); }
