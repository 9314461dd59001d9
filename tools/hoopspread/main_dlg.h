// The Hoopspread dialog: lays the selected layers out inside an elliptic cylinder, in
// steps around its axis or at random, turns them by plane, camera, chance or relative to
// the cylinder's surface, and scales them to fit.
#pragma once

#include <cstdint>
#include <string>

#include "hoopspread/cylinder_placement.h"
#include "hoopspread/item_ids.h"
#include "hoopspread/layer_orientation.h"
#include "shared/volume_dlg.h"

class MainDlg : public VolumeDlg {
 public:
  // All ten orientation radios, the surface-relative ones included.
  static constexpr int32_t kLastOrientationRadio = kItemRotateXZ;

  explicit MainDlg(int32_t pluginId);

  int32_t Init() override;
  std::string GetToolName() override;

  // Arrange steps.
  void DistributeStepped() override;
  void DistributeRandomly() override;
  void OrientLayers() override;
  void ScaleLayersToFit() override;
  void ScaleLayersTo(float target) override;

 private:
  hoopspread::CylinderSteps ReadSteps() const;
  hoopspread::LayerOrientation ChosenOrientation() const;
};
