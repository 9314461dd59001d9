// The Hoopspread dialog: lays the selected layers out inside an elliptic cylinder, in
// steps around its axis or at random, turns them by plane, camera, chance or relative to
// the cylinder's surface, and scales them to fit.
//
// The constructor, Notify, SetEnabled, the enable rules, Arrange, GetBoxSize and
// StartValuesInCenter are the routines shared with Apexfold; ScaleLayersTo is shared with
// Rondaxis. Each deliverable compiles them in from its sibling tool.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "assistant_dlg.h"
#include "cylinder_placement.h"
#include "hoopspread/item_ids.h"
#include "layer_orientation.h"
#include "vector3d.h"

struct ADMNotifierObject;

class MainDlg : public AssistantDlg {
 public:
  // What the routines shared with Apexfold take from this deliverable: all ten orientation
  // radios re-run the camera rule, and the Distance rule also covers "From Center".
  static constexpr int32_t kLastOrientationRadio = kItemRotateXZ;
  static constexpr std::array<int32_t, 1> kExtraDistanceItems{kItemFromCenterLabel};
  static constexpr int32_t kScaleLayerToTargetItem = kItemScaleLayerToSize;

  explicit MainDlg(int32_t pluginId);

  int32_t Init() override;
  void Notify(ADMNotifierObject* notifier) override;
  void SetEnabled(int32_t enable) override;
  int32_t Arrange() override;
  std::string GetToolName() override;
  bool StartValuesInCenter() override;

  // Enable rules.
  void UpdateBoxItems();
  void UpdateDistanceItems();
  void UpdateScaleItems();
  void UpdateCameraItems();

  // The Cylinder Size (X, Y, Z), each at least 1e-6.
  void GetBoxSize(Vector3D& size);

  // Arrange steps.
  void DistributeStepped();
  void DistributeRandomly();
  void OrientLayers();
  void ScaleLayersToFit();
  void ScaleLayersTo(float target);

 private:
  void BuildItems();
  hoopspread::CylinderSteps ReadSteps() const;
  hoopspread::LayerOrientation ChosenOrientation() const;
};
