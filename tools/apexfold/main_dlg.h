// The Apexfold dialog: layers placed inside the pyramid of a Bounding Box, in steps or at
// random, oriented by plane, towards a camera or at random, and scaled to fit.
#pragma once

#include <cstdint>
#include <string>

#include "apexfold/pyramid.h"
#include "apexfold/pyramid_layout.h"
#include "shared/volume_dlg.h"

class MainDlg : public VolumeDlg {
 public:
  // The orientation radios end with "Random".
  static constexpr int32_t kLastOrientationRadio = kItemOrientationRandom;

  explicit MainDlg(int32_t pluginId);

  int32_t Init() override;
  std::string GetToolName() override;

  Pyramid GetPyramid();

  // The arrange steps; each walks `layers` once.
  void DistributeStepped() override;
  void DistributeRandomly() override;
  void OrientLayers() override;
  void ScaleLayersToFit() override;
  double DiagonalFitFactor(const Vector3D& p1, const Vector3D& p2, double halfLength);
  void ScaleLayersTo(float target) override;

 private:
  apexfold::Distance ReadDistance() const;
  apexfold::LayerOrientation ReadOrientation() const;
};
