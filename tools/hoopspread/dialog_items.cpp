#include "hoopspread/dialog_items.h"

#include "assistant_dlg.h"
#include "hoopspread/main_dlg.h"

namespace hoopspread {

namespace {

using Kind = ItemSpec::Kind;

constexpr float kMinSize = 0.1f;
constexpr float kMax = 10000000.0f;

constexpr ItemSpec Label(int32_t id, const char* text, int32_t x, int32_t y) {
  return {Kind::kLabel, id, text, {x, y, 0, 0}, 0, 0, 0};
}
constexpr ItemSpec Edit(int32_t id, ItemRect place, float minimum, float maximum, float value) {
  return {Kind::kFloatEdit, id, nullptr, place, minimum, maximum, value};
}
constexpr ItemSpec Check(int32_t id, const char* text, ItemRect place, bool checked) {
  return {Kind::kCheckBox, id, text, place, 0, 0, checked ? 1.0f : 0.0f};
}
constexpr ItemSpec Radio(int32_t id, const char* text, ItemRect place, bool checked) {
  return {Kind::kRadioButton, id, text, place, 0, 0, checked ? 1.0f : 0.0f};
}
constexpr ItemSpec Frame(int32_t id, const char* text, ItemRect place) {
  return {Kind::kFrame, id, text, place, 0, 0, 0};
}

}  // namespace

const ItemSpec kDialogItems[] = {
    {Kind::kPushButton, kItemApply, "Apply", {434, 420, 58, 20}, 0, 0, 0},
    // Cylinder Size
    Label(kItemBoxXLabel, "X", 14, 40),
    Edit(kItemBoxX, {29, 38, 75, 20}, kMinSize, kMax, 1000),
    Label(kItemBoxYLabel, "Y", 110, 40),
    Edit(kItemBoxY, {125, 38, 75, 20}, kMinSize, kMax, 1000),
    Label(kItemBoxZLabel, "Z", 205, 40),
    Edit(kItemBoxZ, {220, 38, 75, 20}, kMinSize, kMax, 1000),
    // Starting Value
    Label(kItemStartXLabel, "X", 14, 106),
    Edit(kItemStartX, {29, 104, 75, 20}, -kMax, kMax, 0),
    Label(kItemStartYLabel, "Y", 110, 106),
    Edit(kItemStartY, {125, 104, 75, 20}, -kMax, kMax, 0),
    Label(kItemStartZLabel, "Z", 205, 106),
    Edit(kItemStartZ, {220, 104, 75, 20}, -kMax, kMax, 0),
    Check(kItemDistributeRandomly, "Distribute Randomly", {29, 125, 130, 18}, false),
    // Distance: the angle row
    Label(kItemXAxisLabel, "Angle", 24, 183),
    Label(kItemXMinLabel, "Min", 90, 175),
    Label(kItemXMaxLabel, "Max", 90, 195),
    Label(kItemXIncrementLabel, "Increment", 220, 173),
    Edit(kItemAngleMin, {120, 177, 75, 20}, -kMax, kMax, 50),
    Edit(kItemAngleMax, {120, 197, 75, 20}, -kMax, kMax, 50),
    Edit(kItemAngleIncrement, {220, 186, 75, 20}, -kMax, kMax, 0),
    // the distance row
    Label(kItemZAxisLabel, "Distance", 24, 227),
    Label(kItemFromCenterLabel, "From Center", 24, 239),
    Label(kItemZMinLabel, "Min", 90, 225),
    Label(kItemZMaxLabel, "Max", 90, 245),
    Label(kItemZIncrementLabel, "Increment", 220, 223),
    Edit(kItemDistanceMin, {120, 223, 75, 20}, -kMax, kMax, 360),
    Edit(kItemDistanceMax, {120, 243, 75, 20}, -kMax, kMax, 360),
    Edit(kItemDistanceIncrement, {220, 237, 75, 20}, -kMax, kMax, 0),
    // the height row
    Label(kItemYAxisLabel, "Y axis", 24, 283),
    Label(kItemYMinLabel, "Min", 90, 275),
    Label(kItemYMaxLabel, "Max", 90, 295),
    Label(kItemYIncrementLabel, "Increment", 220, 273),
    Edit(kItemHeightMin, {120, 270, 75, 20}, -kMax, kMax, 50),
    Edit(kItemHeightMax, {120, 290, 75, 20}, -kMax, kMax, 50),
    Edit(kItemHeightIncrement, {220, 287, 75, 20}, -kMax, kMax, 0),
    // Layer Orientation: one radio group
    Radio(kItemOrientationNone, "None", {324, 26, 127, 17}, true),
    Radio(kItemTowardsCamera, "Towards Camera", {324, 46, 127, 17}, false),
    Radio(kItemOrientationRandom, "Random", {324, 88, 127, 17}, false),
    Radio(kItemPlaneXY, "XY", {324, 108, 43, 17}, false),
    Radio(kItemPlaneXZ, "XZ", {324, 128, 43, 17}, false),
    Radio(kItemPlaneYZ, "YZ", {324, 148, 43, 17}, false),
    Radio(kItemRotateYZOutward, "Rotate YZ (Outward)", {324, 168, 127, 17}, false),
    Radio(kItemRotateYZInward, "Rotate YZ (Inward)", {324, 188, 127, 17}, false),
    Radio(kItemRotateXY, "Rotate XY", {324, 208, 127, 17}, false),
    Radio(kItemRotateXZ, "Rotate XZ", {324, 228, 127, 17}, false),
    {Kind::kPopupList, kItemCameraPopup, nullptr, {342, 66, 140, 19}, 0, 0, 0},
    // Insert Keys
    Check(kItemKeyPosition, "Position", {25, 353, 70, 17}, false),
    Check(kItemKeyOrientation, "Orientation", {100, 353, 100, 17}, false),
    Check(kItemKeyScale, "Scale", {200, 353, 50, 17}, false),
    // Options
    Check(kItemReverseOrder, "Reverse Layers Order", {324, 271, 154, 18}, false),
    Check(kItemRandomOrder, "Random Layer Selection", {324, 291, 160, 18}, false),
    Check(kItemScaleToFit, "Scale Layers To Fit", {324, 311, 135, 18}, false),
    Check(kItemScaleLayerTo, "Scale Layer to", {324, 331, 100, 18}, false),
    Edit(kItemScaleLayerToSize, {424, 329, 55, 20}, 0, 10000, 100),
    Check(kItemUseCompCenter, "Use Comp Center", {324, 351, 135, 18}, true),
    Check(kItemRepeatLayers, "Repeat Layers", {324, 371, 100, 18}, false),
    Edit(kItemRepeatCount, {424, 369, 50, 20}, 1, 10000, 1),
    Check(kItemRepeatSequentially, "Repeat Sequentially", {324, 391, 135, 18}, false),
    Check(kItemCropText, "Crop Text Layers To Size Of Other 3D Layers", {25, 396, 320, 17}, true),
    // The frames, after every item they surround.
    Frame(0, "Cylinder Size", {7, 10, 299, 65}),
    Frame(0, "Starting Value", {7, 80, 299, 70}),
    Frame(kItemDistanceFrame, "Distance", {7, 155, 299, 167}),
    Frame(0, "Layer Orientation", {315, 10, 177, 240}),
    Frame(0, "Options", {315, 255, 177, 157}),
    Frame(0, "Insert Keys", {7, 326, 299, 66}),
};

const size_t kDialogItemCount = sizeof(kDialogItems) / sizeof(kDialogItems[0]);

}  // namespace hoopspread
