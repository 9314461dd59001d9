// The framework between the dialog base classes and each tool's MainDlg: gathers the
// selection, runs Apply (order, repeat, the tool's layout, write-back in one undo group),
// and answers the dialog's common options.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base_dlg.h"
#include "layer_record.h"
#include "vector3d.h"

// Ids of the items every tool's dialog may have; each may be absent.
enum CommonItemId : int32_t {
  kItemApply = 3,
  kItemPlaneXY = 500,
  kItemPlaneXZ = 501,
  kItemPlaneYZ = 502,
  kItemTowardsCamera = 503,
  kItemOrientationNone = 504,
  kItemOrientationRandom = 505,
  kItemRotateYZOutward = 506,
  kItemRotateYZInward = 507,
  kItemRotateXY = 508,
  kItemRotateXZ = 509,
  kItemCameraPopup = 510,
  kItemStartX = 515,
  kItemStartY = 516,
  kItemStartZ = 517,
  kItemReverseOrder = 520,
  kItemRandomOrder = 521,
  kItemUseCompCenter = 522,
  kItemRepeatSequentially = 523,
  kItemKeyPosition = 524,
  kItemKeyOrientation = 525,
  kItemKeyScale = 526,
  kItemScaleToFit = 527,
  kItemRepeatLayers = 528,
  kItemRepeatCount = 529,
  kItemVersionLabel = 530,
  kItemCropText = 531,
};

struct DialogLayout;

typedef std::set<LayerHandle> LayerSet;
typedef std::map<LayerHandle, LayerStreamValue> ScaleMap;
typedef std::map<LayerHandle, std::pair<int32_t, int32_t>> ScaledSizeMap;

class AssistantDlg : public BaseDlg {
 public:
  explicit AssistantDlg(int32_t pluginId);
  ~AssistantDlg() override;

  // What the toolkit and the hooks call.
  int32_t Init() override;
  void Notify(ADMNotifierObject* notifier) override;
  void OnDestroy() override;
  void SetEnabled(int32_t enable) override;
  virtual int32_t Refresh();
  virtual bool HasSelectedLayerOfKind(LayerKindFlags flags);
  virtual int32_t Apply();

  // The tool's layout: expands the records for Repeat Layers and fills their Position,
  // Orientation and Scale. 0 lets Apply write them; anything else is returned unwritten.
  virtual int32_t Arrange() = 0;
  virtual std::string GetToolName() = 0;

  static bool LayerRecordLess(const LayerRecord& a, const LayerRecord& b);

 protected:
  // The dialog's common options (assistant_dlg.cpp), each read from its item.
  virtual bool IsReverseOrder();
  virtual bool IsRandomOrder();
  virtual bool IsScaleToFit();
  virtual bool IsRepeatSequentially();
  virtual bool IsKeyPosition();
  virtual bool IsKeyOrientation();
  virtual bool IsKeyScale();
  virtual bool ShouldSetOrientation();
  virtual bool UseCompSizeForText();
  virtual Vector3D GetStartValues();
  virtual bool StartValuesInCenter();
  void UpdateRepeatControls();

  // Building the dialog (dialog_building.cpp): AssistantDlg::Init, then the dialog sized,
  // the layout's items and the version label created, centred and hidden. Nonzero, and
  // the creation fails, when anything was refused or thrown.
  int32_t BuildDialog(const DialogLayout& layout);
  // The version label (530): the tool name and version in bold at point; null when refused.
  ADMItemObject* CreateVersionLabel(const ItemPoint& point);

  // The Apply sequence (apply.cpp): options read once, then read -> order -> arrange -> write.
  struct ApplyOptions {
    bool aimAtCamera = false;  // the dialog has the camera popup
    bool reverseOrder = false;
    bool randomOrder = false;
    bool scaleToFit = false;
  };
  ApplyOptions ReadApplyOptions();
  // The records of the selected 3D layers the tools arrange, in selection order; selected
  // false for an empty selection, which keeps the records as they were.
  int32_t ReadSelectedRecords(SuiteHandler& suites, bool& selected);
  void OrderRecords(const ApplyOptions& options);
  virtual void SortLayers();
  virtual void ExpandRepeats();

  // Reading the project (selection_reading.cpp).
  struct PixelSize {
    int32_t width = 0;
    int32_t height = 0;
  };
  int32_t GatherSelection();
  bool CollectSelectedLayers(LayerSet& layerSet);
  bool CollectCompLayers(LayerSet& layerSet);
  // The size text and shape layers, which have none of their own, are read with. Read once
  // for all the layers read after it: the dialog cannot change while Apply runs.
  PixelSize TextLayerSize();
  int32_t ReadLayerRecord(LayerHandle layer, const PixelSize& textSize, LayerRecord& record);
  int32_t ReadLayerScale(LayerHandle layer, LayerStreamValue& value);
  int32_t GetLayerSize(LayerHandle layer, const PixelSize& textSize, int32_t& width, int32_t& height);
  LayerRecord* FindLayerRecord(LayerHandle layer);

  // Writing it back (layer_writing.cpp).
  virtual int32_t WriteLayers();
  virtual void GetCenterOffset(Vector3D& offset);
  LayerHandle DuplicateLayer(LayerHandle layer);
  LayerHandle DuplicateLayerByCommand(LayerHandle layer);

  // Scale Layers To Fit (scale_snapshot.cpp).
  bool SnapshotScales(LayerSet* layerSet, ScaleMap* scales, ScaledSizeMap* sizes);
  void RestoreScales();
  // Apply's choice between taking the snapshot, restoring it and dropping it.
  void PrepareScaleToFit(bool scaleToFit);

  // Facing a camera (camera_list.cpp).
  virtual int32_t RefreshCameraList();
  int32_t AimAtSelectedCamera();
  int32_t ReadCameraAim(LayerHandle camera, LayerStreamValue& out);

  // Item access by id; an absent item reads unchecked, 0 or 0.0 and ignores writes.
  ADMItemObject* Item(int32_t id) const;
  bool HasItem(int32_t id) const;
  bool IsItemChecked(int32_t id) const;
  float ItemFloat(int32_t id) const;
  int32_t ItemInt(int32_t id) const;
  void EnableItem(int32_t id, bool enable) const;

  int32_t pluginId;
  std::vector<LayerHandle> cameraLayers;            // one per entry of the camera popup
  LayerStreamValue cameraFacingOrientation = {};    // degrees; set by AimAtSelectedCamera
  std::list<LayerRecord> layers;                    // the records of one Apply
  CollectionHandle selection = nullptr;             // owned; disposed at the next gather
  CompHandle comp = nullptr;                        // the last composition found
  int32_t compWidth = 0;
  int32_t compHeight = 0;
  int32_t largestLayerWidth = 0;
  int32_t largestLayerHeight = 0;
  bool scaleSnapshotTaken = false;
  ScaleMap originalScales;
  ScaledSizeMap originalScaledSizes;
  LayerSet snapshotLayers;
};
