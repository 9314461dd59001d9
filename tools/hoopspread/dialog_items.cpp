/*
 * Describes the dialog as constant data that MainDlg::Init hands to BuildDialog. The ids tie the
 * table to the arrange steps, which read the same ids through ItemFloat and IsItemChecked, so an
 * item can move on screen without touching the layouts. Changing an id or a limit, by contrast,
 * changes what those steps work with.
 */
#include "hoopspread/dialog_items.h"

#include <iterator>

#include "assistant_dlg.h"
#include "hoopspread/item_ids.h"

namespace hoopspread {

namespace {

// Lower limit of the three cylinder sizes. It is above zero because the layouts and the segment
// test divide by the squares of the sizes or half-sizes.
constexpr float kMinSize = 0.1f;
// Used with both signs for the fields that may be negative, such as steps that turn or climb
// backwards. A float still holds whole numbers of this magnitude exactly.
constexpr float kMax = 10000000.0f;

// Rectangles are left, top, width, height: the X size field at 29 with width 75 ends at 104, just
// short of the Y label at 110. The rows of the Distance frame appear as angle, distance, height,
// while their label ids follow the shared x, z, y naming, so kItemZMinLabel belongs to the
// distance row. The preset numbers give a plain walk: equal Min and Max cancel the random part, so
// each record after the first turns 50 degrees and climbs 50 pixels, 360 from the axis and inside
// the semi-axis of 500.
const ItemSpec kDialogItems[] = {
    ButtonItem(kItemApply, "Apply", {434, 420, 58, 20}),
    // Cylinder Size
    LabelItem(kItemBoxXLabel, "X", 14, 40),
    EditItem(kItemBoxX, {29, 38, 75, 20}, kMinSize, kMax, 1000),
    LabelItem(kItemBoxYLabel, "Y", 110, 40),
    EditItem(kItemBoxY, {125, 38, 75, 20}, kMinSize, kMax, 1000),
    LabelItem(kItemBoxZLabel, "Z", 205, 40),
    EditItem(kItemBoxZ, {220, 38, 75, 20}, kMinSize, kMax, 1000),
    // Starting Value
    LabelItem(kItemStartXLabel, "X", 14, 106),
    EditItem(kItemStartX, {29, 104, 75, 20}, -kMax, kMax, 0),
    LabelItem(kItemStartYLabel, "Y", 110, 106),
    EditItem(kItemStartY, {125, 104, 75, 20}, -kMax, kMax, 0),
    LabelItem(kItemStartZLabel, "Z", 205, 106),
    EditItem(kItemStartZ, {220, 104, 75, 20}, -kMax, kMax, 0),
    CheckItem(kItemDistributeRandomly, "Distribute Randomly", {29, 125, 130, 18}, false),
    // Distance: the angle row
    LabelItem(kItemXAxisLabel, "Angle", 24, 183),
    LabelItem(kItemXMinLabel, "Min", 90, 175),
    LabelItem(kItemXMaxLabel, "Max", 90, 195),
    LabelItem(kItemXIncrementLabel, "Increment", 220, 173),
    EditItem(kItemAngleMin, {120, 177, 75, 20}, -kMax, kMax, 50),
    EditItem(kItemAngleMax, {120, 197, 75, 20}, -kMax, kMax, 50),
    EditItem(kItemAngleIncrement, {220, 186, 75, 20}, -kMax, kMax, 0),
    // the distance row
    LabelItem(kItemZAxisLabel, "Distance", 24, 227),
    LabelItem(kItemFromCenterLabel, "From Center", 24, 239),
    LabelItem(kItemZMinLabel, "Min", 90, 225),
    LabelItem(kItemZMaxLabel, "Max", 90, 245),
    LabelItem(kItemZIncrementLabel, "Increment", 220, 223),
    EditItem(kItemDistanceMin, {120, 223, 75, 20}, -kMax, kMax, 360),
    EditItem(kItemDistanceMax, {120, 243, 75, 20}, -kMax, kMax, 360),
    EditItem(kItemDistanceIncrement, {220, 237, 75, 20}, -kMax, kMax, 0),
    // the height row
    LabelItem(kItemYAxisLabel, "Y axis", 24, 283),
    LabelItem(kItemYMinLabel, "Min", 90, 275),
    LabelItem(kItemYMaxLabel, "Max", 90, 295),
    LabelItem(kItemYIncrementLabel, "Increment", 220, 273),
    EditItem(kItemHeightMin, {120, 270, 75, 20}, -kMax, kMax, 50),
    EditItem(kItemHeightMax, {120, 290, 75, 20}, -kMax, kMax, 50),
    EditItem(kItemHeightIncrement, {220, 287, 75, 20}, -kMax, kMax, 0),
    // Layer Orientation: one radio group
    RadioItem(kItemOrientationNone, "None", {324, 26, 127, 17}, true),
    RadioItem(kItemTowardsCamera, "Towards Camera", {324, 46, 127, 17}, false),
    RadioItem(kItemOrientationRandom, "Random", {324, 88, 127, 17}, false),
    RadioItem(kItemPlaneXY, "XY", {324, 108, 43, 17}, false),
    RadioItem(kItemPlaneXZ, "XZ", {324, 128, 43, 17}, false),
    RadioItem(kItemPlaneYZ, "YZ", {324, 148, 43, 17}, false),
    RadioItem(kItemRotateYZOutward, "Rotate YZ (Outward)", {324, 168, 127, 17}, false),
    RadioItem(kItemRotateYZInward, "Rotate YZ (Inward)", {324, 188, 127, 17}, false),
    RadioItem(kItemRotateXY, "Rotate XY", {324, 208, 127, 17}, false),
    RadioItem(kItemRotateXZ, "Rotate XZ", {324, 228, 127, 17}, false),
    PopupItem(kItemCameraPopup, {342, 66, 140, 19}),
    // Insert Keys
    CheckItem(kItemKeyPosition, "Position", {25, 353, 70, 17}, false),
    CheckItem(kItemKeyOrientation, "Orientation", {100, 353, 100, 17}, false),
    CheckItem(kItemKeyScale, "Scale", {200, 353, 50, 17}, false),
    // Options
    CheckItem(kItemReverseOrder, "Reverse Layers Order", {324, 271, 154, 18}, false),
    CheckItem(kItemRandomOrder, "Random Layer Selection", {324, 291, 160, 18}, false),
    CheckItem(kItemScaleToFit, "Scale Layers To Fit", {324, 311, 135, 18}, false),
    CheckItem(kItemScaleLayerTo, "Scale Layer to", {324, 331, 100, 18}, false),
    EditItem(kItemScaleLayerToSize, {424, 329, 55, 20}, 0, 10000, 100),
    CheckItem(kItemUseCompCenter, "Use Comp Center", {324, 351, 135, 18}, true),
    CheckItem(kItemRepeatLayers, "Repeat Layers", {324, 371, 100, 18}, false),
    EditItem(kItemRepeatCount, {424, 369, 50, 20}, 1, 10000, 1),
    CheckItem(kItemRepeatSequentially, "Repeat Sequentially", {324, 391, 135, 18}, false),
    CheckItem(kItemCropText, "Crop Text Layers To Size Of Other 3D Layers", {25, 396, 320, 17}, true),
    // The frames, after every item they surround.
    FrameItem(0, "Cylinder Size", {7, 10, 299, 65}),
    FrameItem(0, "Starting Value", {7, 80, 299, 70}),
    FrameItem(kItemDistanceFrame, "Distance", {7, 155, 299, 167}),
    FrameItem(0, "Layer Orientation", {315, 10, 177, 240}),
    FrameItem(0, "Options", {315, 255, 177, 157}),
    FrameItem(0, "Insert Keys", {7, 326, 299, 66}),
};

}  // namespace

// The item count comes from the array itself, so a row added to the table needs no second edit.
// std::size needs the complete array, so this definition has to stay below the table. The label
// point shares its top, 420, with the Apply button, which ends at 440 within the height of 450.
const DialogLayout kDialogLayout = {501, 450, kDialogItems, std::size(kDialogItems), {8, 420}};

}  // namespace hoopspread
