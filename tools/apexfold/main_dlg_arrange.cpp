// Apexfold's arrange steps: the dialog's options read and handed to the pyramid layout.
#include "apexfold/main_dlg.h"

#include <utility>

#include "shared/layer_scaling.h"

Pyramid MainDlg::GetPyramid() {
  Vector3D box;
  GetBoxSize(box);
  return Pyramid(box);
}

void MainDlg::DistributeStepped() {
  const apexfold::Distance distance = ReadDistance();
  apexfold::DistributeStepped(layers, GetPyramid(), distance, GetStartValues());
}

void MainDlg::DistributeRandomly() {
  Vector3D box;
  GetBoxSize(box);
  apexfold::DistributeRandomly(layers, box);
}

void MainDlg::OrientLayers() { apexfold::OrientLayers(layers, ReadOrientation(), cameraFacingOrientation); }

void MainDlg::ScaleLayersToFit() { apexfold::ScaleLayersToFit(layers, GetPyramid()); }

void MainDlg::ScaleLayersTo(float target) { ScaleRecordsTo(layers, target); }

double MainDlg::DiagonalFitFactor(const Vector3D& p1, const Vector3D& p2, double halfLength) {
  return apexfold::DiagonalFitFactor(GetPyramid(), p1, p2, halfLength);
}

apexfold::Distance MainDlg::ReadDistance() const {
  return {{ItemFloat(kItemXMin), ItemFloat(kItemXMax), ItemFloat(kItemXIncrement)},
          {ItemFloat(kItemYMin), ItemFloat(kItemYMax), ItemFloat(kItemYIncrement)},
          {ItemFloat(kItemZMin), ItemFloat(kItemZMax), ItemFloat(kItemZIncrement)}};
}

apexfold::LayerOrientation MainDlg::ReadOrientation() const {
  using apexfold::LayerOrientation;
  if (IsItemChecked(kItemOrientationNone)) return LayerOrientation::kKeep;
  const std::pair<int32_t, LayerOrientation> modes[] = {
      {kItemPlaneXY, LayerOrientation::kPlaneXY},
      {kItemPlaneXZ, LayerOrientation::kPlaneXZ},
      {kItemPlaneYZ, LayerOrientation::kPlaneYZ},
      {kItemTowardsCamera, LayerOrientation::kTowardsCamera},
      {kItemOrientationRandom, LayerOrientation::kRandom},
  };
  for (const auto& mode : modes) {
    if (IsItemChecked(mode.first)) return mode.second;
  }
  return LayerOrientation::kKeep;
}
