// The Apexfold dialog's items and their layout.
#include "adm.h"
#include "apexfold/main_dlg.h"
#include "tool_binding.h"

namespace {

constexpr float kFarLimit = 10000000;

}  // namespace

MainDlg::MainDlg(int32_t pluginId)
    : VolumeDlg(pluginId, {kLastOrientationRadio, {}, kItemScaleLayerToSize}) {}

std::string MainDlg::GetToolName() { return kToolName; }

int32_t MainDlg::Init() {
  int32_t result = kHostErrGeneric;
  try {
    result = AssistantDlg::Init();
    SetLocalRect({0, 0, 501, 425});
    BuildItems();
    CenterOnScreen();
    ADMDialogShow(dialog, 0);  // the command hook shows it
  } catch (...) {
    // A dialog that stopped half built must not come up as if it were whole.
    return result != kHostNoError ? result : kHostErrGeneric;
  }
  return result;
}

void MainDlg::BuildItems() {
  ADMItemObject* item = nullptr;
  CreateItem(&item, kADMPushButtonType, {434, 395, 58, 20}, "Apply", kItemApply);

  CreateLabel(&item, {14, 40}, "X", kItemBoxXLabel);
  CreateFloatEdit(&item, {29, 38, 75, 20}, kItemBoxX, 0.1f, kFarLimit, 1000);
  CreateLabel(&item, {110, 40}, "Y", kItemBoxYLabel);
  CreateFloatEdit(&item, {125, 38, 75, 20}, kItemBoxY, 0.1f, kFarLimit, 1000);
  CreateLabel(&item, {205, 40}, "Z", kItemBoxZLabel);
  CreateFloatEdit(&item, {220, 38, 75, 20}, kItemBoxZ, 0.1f, kFarLimit, 1000);

  CreateLabel(&item, {14, 106}, "X", kItemStartXLabel);
  CreateFloatEdit(&item, {29, 104, 75, 20}, kItemStartX, -kFarLimit, kFarLimit, 0);
  CreateLabel(&item, {110, 106}, "Y", kItemStartYLabel);
  CreateFloatEdit(&item, {125, 104, 75, 20}, kItemStartY, -kFarLimit, kFarLimit, 0);
  CreateLabel(&item, {205, 106}, "Z", kItemStartZLabel);
  CreateFloatEdit(&item, {220, 104, 75, 20}, kItemStartZ, -kFarLimit, kFarLimit, 0);
  CreateCheckBox(&item, {29, 125, 130, 18}, "Distribute Randomly", kItemDistributeRandomly, 0);

  CreateLabel(&item, {24, 183}, "X axis", kItemXAxisLabel);
  CreateLabel(&item, {60, 175}, "Min", kItemXMinLabel);
  CreateLabel(&item, {60, 195}, "Max", kItemXMaxLabel);
  CreateLabel(&item, {200, 173}, "Increment", kItemXIncrementLabel);
  CreateFloatEdit(&item, {90, 173, 75, 20}, kItemXMin, -kFarLimit, kFarLimit, 50);
  CreateFloatEdit(&item, {90, 193, 75, 20}, kItemXMax, -kFarLimit, kFarLimit, 50);
  CreateFloatEdit(&item, {200, 187, 75, 20}, kItemXIncrement, -kFarLimit, kFarLimit, 0);
  CreateLabel(&item, {24, 233}, "Y axis", kItemYAxisLabel);
  CreateLabel(&item, {60, 225}, "Min", kItemYMinLabel);
  CreateLabel(&item, {60, 245}, "Max", kItemYMaxLabel);
  CreateLabel(&item, {200, 223}, "Increment", kItemYIncrementLabel);
  CreateFloatEdit(&item, {90, 223, 75, 20}, kItemYMin, -kFarLimit, kFarLimit, 50);
  CreateFloatEdit(&item, {90, 243, 75, 20}, kItemYMax, -kFarLimit, kFarLimit, 50);
  CreateFloatEdit(&item, {200, 237, 75, 20}, kItemYIncrement, -kFarLimit, kFarLimit, 0);
  CreateLabel(&item, {24, 283}, "Z axis", kItemZAxisLabel);
  CreateLabel(&item, {60, 275}, "Min", kItemZMinLabel);
  CreateLabel(&item, {60, 295}, "Max", kItemZMaxLabel);
  CreateLabel(&item, {200, 273}, "Increment", kItemZIncrementLabel);
  CreateFloatEdit(&item, {90, 273, 75, 20}, kItemZMin, -kFarLimit, kFarLimit, 50);
  CreateFloatEdit(&item, {90, 293, 75, 20}, kItemZMax, -kFarLimit, kFarLimit, 50);
  CreateFloatEdit(&item, {200, 287, 75, 20}, kItemZIncrement, -kFarLimit, kFarLimit, 0);

  CreateRadioButton(&item, {324, 26, 127, 17}, "None", kItemOrientationNone, 1);
  CreateRadioButton(&item, {324, 47, 127, 17}, "Towards Camera", kItemTowardsCamera, 0);
  CreateRadioButton(&item, {324, 90, 127, 17}, "Random", kItemOrientationRandom, 0);
  CreateRadioButton(&item, {324, 111, 43, 17}, "XY", kItemPlaneXY, 0);
  CreateRadioButton(&item, {324, 132, 43, 17}, "XZ", kItemPlaneXZ, 0);
  CreateRadioButton(&item, {324, 153, 43, 17}, "YZ", kItemPlaneYZ, 0);
  CreateItem(&item, kADMPopupListType, {342, 67, 140, 19}, nullptr, kItemCameraPopup);

  CreateCheckBox(&item, {324, 205, 154, 18}, "Reverse Layers Order", kItemReverseOrder, 0);
  CreateCheckBox(&item, {324, 226, 160, 18}, "Random Layer Selection", kItemRandomOrder, 0);
  CreateCheckBox(&item, {324, 247, 135, 18}, "Scale Layers To Fit", kItemScaleToFit, 0);
  CreateCheckBox(&item, {324, 268, 100, 18}, "Scale Layer to", kItemScaleLayerTo, 0);
  CreateFloatEdit(&item, {424, 266, 55, 20}, kItemScaleLayerToSize, 0.1f, 10000, 100);
  CreateCheckBox(&item, {324, 289, 135, 18}, "Use Comp Center", kItemUseCompCenter, 1);
  CreateCheckBox(&item, {324, 310, 100, 18}, "Repeat Layers", kItemRepeatLayers, 0);
  CreateFloatEdit(&item, {424, 308, 50, 20}, kItemRepeatCount, 1, 10000, 1);
  CreateCheckBox(&item, {324, 331, 135, 18}, "Repeat Sequentially", kItemRepeatSequentially, 0);

  CreateCheckBox(&item, {25, 342, 70, 17}, "Position", kItemKeyPosition, 0);
  CreateCheckBox(&item, {100, 342, 100, 17}, "Orientation", kItemKeyOrientation, 0);
  CreateCheckBox(&item, {200, 342, 50, 17}, "Scale", kItemKeyScale, 0);
  CreateCheckBox(&item, {25, 372, 320, 17}, "Crop Text Layers To Size Of Other 3D Layers", kItemCropText, 1);

  // The frames come after the items they surround.
  CreateFrame(&item, {7, 10, 299, 65}, "Bounding Box", 0);
  CreateFrame(&item, {7, 80, 299, 70}, "Starting Value", 0);
  CreateFrame(&item, {7, 155, 299, 167}, "Distance", kItemDistanceFrame);
  CreateFrame(&item, {315, 10, 177, 166}, "Layer Orientation", 0);
  CreateFrame(&item, {315, 191, 177, 175}, "Options", 0);
  CreateFrame(&item, {7, 327, 299, 40}, "Insert Keys", 0);

  CreateVersionLabel({8, 404});
}
