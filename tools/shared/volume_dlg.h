// The dialog of the tools that place layers inside a volume (Apexfold, Hoopspread): the
// box reader, the enable rules, the notifier and the arrange slot over the tool's own
// steps. Each tool's MainDlg derives from it and gives what differs as VolumeDialogItems.
#pragma once

#include <cstdint>
#include <vector>

#include "assistant_dlg.h"
#include "shared/volume_item_ids.h"
#include "vector3d.h"

struct ADMNotifierObject;

struct VolumeDialogItems {
  // The orientation radios run from kItemPlaneXY to this one; a click on any of them
  // re-runs the camera rule, since checking one unchecks the others.
  int32_t lastOrientationRadio;
  // Items the Distance rule sets beyond the common Distance group.
  std::vector<int32_t> extraDistanceItems;
  // The edit that holds the Scale Layer to size.
  int32_t scaleLayerToTargetItem;
};

class VolumeDlg : public AssistantDlg {
 public:
  VolumeDlg(int32_t pluginId, VolumeDialogItems items);

  void Notify(ADMNotifierObject* notifier) override;
  void SetEnabled(int32_t enable) override;
  int32_t Arrange() override;

  // The enable rules: each reads one item and enables the items that depend on it.
  void UpdateBoxItems();
  void UpdateDistanceItems();
  void UpdateScaleItems();
  void UpdateCameraItems();

  // The Bounding Box (or Cylinder) size, each component at least 1e-6 (single precision,
  // widened).
  void GetBoxSize(Vector3D& out);

  // The tool's arrange steps; each walks `layers` once.
  virtual void DistributeStepped() = 0;
  virtual void DistributeRandomly() = 0;
  virtual void OrientLayers() = 0;
  virtual void ScaleLayersToFit() = 0;
  // Gives every record the same scaled size.
  virtual void ScaleLayersTo(float target) = 0;

 protected:
  // The Starting Value moves the whole arrangement when it is written back.
  bool StartValuesInCenter() override;

 private:
  const VolumeDialogItems items_;
};
