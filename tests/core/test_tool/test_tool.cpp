// A small tool for driving the core through the simulated host: the common items, a few
// switches of its own, and an arrange step that places records by a plain rule.
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "adm.h"
#include "assistant_dlg.h"
#include "exceptions.h"
#include "suite_handler.h"
#include "test_tool_ids.h"
#include "tool_binding.h"

const char kToolName[] = "Testaxis";

namespace {

// Init builds the items, and the other overrides read the check boxes each time they are called.
// Arrange changes only the records in layers; the values reach the host's streams when the core
// writes the records back.
class MainDlg : public AssistantDlg {
 public:
#ifdef TEST_TOOL_DIALOG_UNMADE
  // This build's dialog object is never made: its construction throws what the toolkit's
  // does on a host without a basic suite.
  explicit MainDlg(int32_t pluginId) : AssistantDlg(pluginId) { ThrowMissingSuite(nullptr); }
#else
  using AssistantDlg::AssistantDlg;
#endif

  int32_t Init() override {
    const int32_t result = AssistantDlg::Init();
    SetLocalRect({0, 0, 385, 590});
    // One pointer receives each new item in turn and is not read here; the methods below look
    // items up by id.
    ADMItemObject* item = nullptr;
    CreateRadioButton(&item, {20, 10, 80, 15}, "XY", kItemPlaneXY, 0);
    CreateRadioButton(&item, {20, 28, 80, 15}, "Towards Camera", kItemTowardsCamera, 0);
    // Checked at start, so an Apply leaves a layer's orientation and rotations alone until another
    // choice is made.
    CreateRadioButton(&item, {20, 46, 80, 15}, "None", kItemOrientationNone, 1);
    CreateItem(&item, kADMPopupListType, {155, 28, 150, 80}, nullptr, kItemCameraPopup);
    CreateFloatEdit(&item, {40, 70, 75, 18}, kItemStartX, -10000000.0f, 10000000.0f, 0.0f);
    CreateFloatEdit(&item, {155, 70, 75, 18}, kItemStartY, -10000000.0f, 10000000.0f, 0.0f);
    CreateFloatEdit(&item, {270, 70, 75, 18}, kItemStartZ, -10000000.0f, 10000000.0f, 0.0f);
    CreateCheckBox(&item, {20, 100, 135, 15}, "Reverse Layer Order", kItemReverseOrder, 0);
    CreateCheckBox(&item, {20, 118, 130, 15}, "Random Order", kItemRandomOrder, 0);
    CreateCheckBox(&item, {155, 118, 130, 15}, "Use Comp Center", kItemUseCompCenter, 1);
    CreateCheckBox(&item, {40, 140, 130, 15}, "Repeat Layers", kItemRepeatLayers, 0);
    CreateFloatEdit(&item, {155, 140, 75, 18}, kItemRepeatCount, 1.0f, 10000.0f, 1.0f);
    CreateCheckBox(&item, {270, 140, 110, 15}, "Repeat Sequentially", kItemRepeatSequentially, 0);
    CreateCheckBox(&item, {40, 170, 100, 15}, "Position", kItemKeyPosition, 0);
    CreateCheckBox(&item, {155, 170, 100, 15}, "Orientation", kItemKeyOrientation, 0);
    CreateCheckBox(&item, {270, 170, 65, 15}, "Scale", kItemKeyScale, 0);
    CreateCheckBox(&item, {20, 200, 130, 15}, "Scale Layers To Fit", kItemScaleToFit, 0);
    CreateCheckBox(&item, {20, 230, 320, 17}, "Crop Text Layers To Size Of Other 3D Layers", kItemCropText, 1);
    CreateCheckBox(&item, {20, 260, 150, 15}, "Start Values In Center", kItemStartValuesInCenter, 0);
    CreateCheckBox(&item, {20, 278, 150, 15}, "Fail Arrange", kItemFailArrange, 0);
    CreateCheckBox(&item, {20, 296, 150, 15}, "Not Finite", kItemNotFinite, 0);
    CreateCheckBox(&item, {20, 314, 150, 15}, "Throw", kItemThrowInArrange, 0);
    CreateCheckBox(&item, {20, 332, 150, 15}, "Throw In Refresh", kItemThrowInRefresh, 0);
    // Item rectangles are left, top, width, height: this one ends at 317 + 58 = 375 and 564 + 20 =
    // 584, inside the 385 x 590 dialog.
    CreateItem(&item, kADMPushButtonType, {317, 564, 58, 20}, "Apply", kItemApply);
    CreateLabel(&item, {8, 569}, "Testaxis v1.4.1", kItemVersionLabel);
    CenterOnScreen();
    ADMDialogShow(dialog, 0);
    return result;
  }

  std::string GetToolName() override { return kToolName; }

  // Read at each call, so the answer can change between two Applies of one open dialog.
  bool StartValuesInCenter() override { return IsItemChecked(kItemStartValuesInCenter); }

  int32_t Refresh() override {
    // Thrown before the base does any of its own refresh.
    if (IsItemChecked(kItemThrowInRefresh)) throw SingularMatrix3DException();
    return AssistantDlg::Refresh();
  }

  // Record i of the list goes to (100 i, scaled width, scaled height): the written
  // Position shows the processing order and the sizes the core read.
  int32_t Arrange() override {
    // Both failure switches act before a record is touched; with both checked, the returned code
    // wins over the throw.
    if (IsItemChecked(kItemFailArrange)) return kArrangeFailure;
    if (IsItemChecked(kItemThrowInArrange)) throw SingularMatrix3DException();
    // Must come before the loop, so that the copies are ranked and placed too: one layer repeated
    // once gives x 0 and then 100.
    ExpandRepeats();
    int32_t rank = 0;
    for (LayerRecord& record : layers) {
      record.position.x = 100.0 * rank++;
      record.position.y = record.scaledWidth;
      record.position.z = record.scaledHeight;
      if (IsItemChecked(kItemTowardsCamera)) {
        record.orientation.x = cameraFacingOrientation.x;
        record.orientation.y = cameraFacingOrientation.y;
        record.orientation.z = cameraFacingOrientation.z;
      }
      // The factor is fixed, so a scale of 80 becomes 40. The sizes stored in Position above are
      // not recomputed and still show the scale before halving.
      if (IsScaleToFit()) {
        record.scale.x *= 0.5;
        record.scale.y *= 0.5;
        record.scale.z *= 0.5;
      }
    }
    // Done after the loop, which would otherwise overwrite the NaN. Only x is spoiled, y and z
    // stay finite, and front() needs at least one record.
    if (IsItemChecked(kItemNotFinite) && !layers.empty()) {
      layers.front().position.x = std::numeric_limits<double>::quiet_NaN();
    }
    return kHostNoError;
  }
};

}  // namespace

// The class is local to this file, so this is how other code gets one. Where the constructor
// throws, the exception passes through and no pointer is returned.
std::unique_ptr<AssistantDlg> NewMainDlg(int32_t pluginId) { return std::make_unique<MainDlg>(pluginId); }
