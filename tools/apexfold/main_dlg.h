// The Apexfold dialog: layers placed inside the pyramid of a Bounding Box, in steps or at
// random, oriented by plane, towards a camera or at random, and scaled to fit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "apexfold/item_ids.h"
#include "apexfold/pyramid.h"
#include "apexfold/pyramid_layout.h"
#include "assistant_dlg.h"

class MainDlg : public AssistantDlg {
 public:
  // What the routines shared with Hoopspread take from the deliverable they are built into:
  // the last orientation radio whose click re-runs the camera rule, the items the Distance
  // rule sets beyond the common ones, and the edit that holds the Scale Layer to size.
  static constexpr int32_t kLastOrientationRadio = kItemOrientationRandom;
  static constexpr std::array<int32_t, 0> kExtraDistanceItems{};
  static constexpr int32_t kScaleLayerToTargetItem = kItemScaleLayerToSize;

  explicit MainDlg(int32_t pluginId);

  int32_t Init() override;
  void Notify(ADMNotifierObject* notifier) override;
  void SetEnabled(int32_t enable) override;
  int32_t Arrange() override;
  std::string GetToolName() override;
  bool StartValuesInCenter() override;

  // The enable rules: each reads one item and enables the items that depend on it.
  void UpdateBoxItems();
  void UpdateDistanceItems();
  void UpdateScaleItems();
  void UpdateCameraItems();

  // The Bounding Box size, each component at least 1e-6 (single precision, widened).
  void GetBoxSize(Vector3D& out);
  Pyramid GetPyramid();

  // The arrange steps; each walks `layers` once.
  void DistributeStepped();
  void DistributeRandomly();
  void OrientLayers();
  void ScaleLayersToFit();
  double DiagonalFitFactor(const Vector3D& p1, const Vector3D& p2, double halfLength);
  // Gives every record the same scaled size.
  void ScaleLayersTo(float target);

 private:
  void BuildItems();
  apexfold::Distance ReadDistance() const;
  apexfold::LayerOrientation ReadOrientation() const;
};
