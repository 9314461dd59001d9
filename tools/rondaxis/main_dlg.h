// The Rondaxis dialog: layers arranged around an elliptic cylinder or a ring, over the
// whole surface, in sectors, on the equator, edge to edge, evenly, or on a circle whose
// radius the first layer sets.
#pragma once

#include <cstdint>
#include <string>

#include "assistant_dlg.h"
#include "rondaxis/enable_rules.h"
#include "rondaxis/item_ids.h"
#include "rondaxis/layout_settings.h"
#include "rondaxis/occupied_region.h"

class MainDlg : public AssistantDlg {
 public:
  // The edit that holds the Scale Layer to size.
  static constexpr int32_t kScaleLayerToTargetItem = kItemScaleTarget;

  explicit MainDlg(int32_t pluginId);
  ~MainDlg() override;

  int32_t Init() override;
  void Notify(ADMNotifierObject* notifier) override;
  void SetEnabled(int32_t enable) override;
  int32_t Arrange() override;
  std::string GetToolName() override;

  bool IsSectorEmpty();
  // The enable rules: each reads the check states and sets the items it governs.
  void UpdateRangeItems();
  void UpdateSurfaceItems();
  void UpdateScaleItems();
  void UpdateRadiusItems();

  // Gives every record the same scaled size.
  void ScaleLayersTo(float target);

 protected:
  // Orientation (and the rotations) are written unless the chosen Sector has no side.
  bool ShouldSetOrientation() override;

 private:
  LayoutSettings ReadSettings() const;
  void ReadSector(LayoutSettings& s) const;
  RuleInputs ReadRuleInputs() const;
  void SetItemStates(const ItemStates& states) const;

  OccupiedRegions occupiedRegions;  // the placed layers of the layout that is running
};
