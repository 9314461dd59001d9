#include "apexfold/dialog_items.h"

#include <iterator>

#include "assistant_dlg.h"
#include "shared/volume_item_ids.h"

namespace apexfold {

namespace {

constexpr float kFarLimit = 10000000;

const ItemSpec kItems[] = {
    ButtonItem(kItemApply, "Apply", {434, 395, 58, 20}),
    LabelItem(kItemBoxXLabel, "X", 14, 40),
    EditItem(kItemBoxX, {29, 38, 75, 20}, 0.1f, kFarLimit, 1000),
    LabelItem(kItemBoxYLabel, "Y", 110, 40),
    EditItem(kItemBoxY, {125, 38, 75, 20}, 0.1f, kFarLimit, 1000),
    LabelItem(kItemBoxZLabel, "Z", 205, 40),
    EditItem(kItemBoxZ, {220, 38, 75, 20}, 0.1f, kFarLimit, 1000),
    LabelItem(kItemStartXLabel, "X", 14, 106),
    EditItem(kItemStartX, {29, 104, 75, 20}, -kFarLimit, kFarLimit, 0),
    LabelItem(kItemStartYLabel, "Y", 110, 106),
    EditItem(kItemStartY, {125, 104, 75, 20}, -kFarLimit, kFarLimit, 0),
    LabelItem(kItemStartZLabel, "Z", 205, 106),
    EditItem(kItemStartZ, {220, 104, 75, 20}, -kFarLimit, kFarLimit, 0),
    CheckItem(kItemDistributeRandomly, "Distribute Randomly", {29, 125, 130, 18}, false),
    LabelItem(kItemXAxisLabel, "X axis", 24, 183),
    LabelItem(kItemXMinLabel, "Min", 60, 175),
    LabelItem(kItemXMaxLabel, "Max", 60, 195),
    LabelItem(kItemXIncrementLabel, "Increment", 200, 173),
    EditItem(kItemXMin, {90, 173, 75, 20}, -kFarLimit, kFarLimit, 50),
    EditItem(kItemXMax, {90, 193, 75, 20}, -kFarLimit, kFarLimit, 50),
    EditItem(kItemXIncrement, {200, 187, 75, 20}, -kFarLimit, kFarLimit, 0),
    LabelItem(kItemYAxisLabel, "Y axis", 24, 233),
    LabelItem(kItemYMinLabel, "Min", 60, 225),
    LabelItem(kItemYMaxLabel, "Max", 60, 245),
    LabelItem(kItemYIncrementLabel, "Increment", 200, 223),
    EditItem(kItemYMin, {90, 223, 75, 20}, -kFarLimit, kFarLimit, 50),
    EditItem(kItemYMax, {90, 243, 75, 20}, -kFarLimit, kFarLimit, 50),
    EditItem(kItemYIncrement, {200, 237, 75, 20}, -kFarLimit, kFarLimit, 0),
    LabelItem(kItemZAxisLabel, "Z axis", 24, 283),
    LabelItem(kItemZMinLabel, "Min", 60, 275),
    LabelItem(kItemZMaxLabel, "Max", 60, 295),
    LabelItem(kItemZIncrementLabel, "Increment", 200, 273),
    EditItem(kItemZMin, {90, 273, 75, 20}, -kFarLimit, kFarLimit, 50),
    EditItem(kItemZMax, {90, 293, 75, 20}, -kFarLimit, kFarLimit, 50),
    EditItem(kItemZIncrement, {200, 287, 75, 20}, -kFarLimit, kFarLimit, 0),
    RadioItem(kItemOrientationNone, "None", {324, 26, 127, 17}, true),
    RadioItem(kItemTowardsCamera, "Towards Camera", {324, 47, 127, 17}, false),
    RadioItem(kItemOrientationRandom, "Random", {324, 90, 127, 17}, false),
    RadioItem(kItemPlaneXY, "XY", {324, 111, 43, 17}, false),
    RadioItem(kItemPlaneXZ, "XZ", {324, 132, 43, 17}, false),
    RadioItem(kItemPlaneYZ, "YZ", {324, 153, 43, 17}, false),
    PopupItem(kItemCameraPopup, {342, 67, 140, 19}),
    CheckItem(kItemReverseOrder, "Reverse Layers Order", {324, 205, 154, 18}, false),
    CheckItem(kItemRandomOrder, "Random Layer Selection", {324, 226, 160, 18}, false),
    CheckItem(kItemScaleToFit, "Scale Layers To Fit", {324, 247, 135, 18}, false),
    CheckItem(kItemScaleLayerTo, "Scale Layer to", {324, 268, 100, 18}, false),
    EditItem(kItemScaleLayerToSize, {424, 266, 55, 20}, 0.1f, 10000, 100),
    CheckItem(kItemUseCompCenter, "Use Comp Center", {324, 289, 135, 18}, true),
    CheckItem(kItemRepeatLayers, "Repeat Layers", {324, 310, 100, 18}, false),
    EditItem(kItemRepeatCount, {424, 308, 50, 20}, 1, 10000, 1),
    CheckItem(kItemRepeatSequentially, "Repeat Sequentially", {324, 331, 135, 18}, false),
    CheckItem(kItemKeyPosition, "Position", {25, 342, 70, 17}, false),
    CheckItem(kItemKeyOrientation, "Orientation", {100, 342, 100, 17}, false),
    CheckItem(kItemKeyScale, "Scale", {200, 342, 50, 17}, false),
    CheckItem(kItemCropText, "Crop Text Layers To Size Of Other 3D Layers", {25, 372, 320, 17}, true),
    // The frames come after the items they surround.
    FrameItem(0, "Bounding Box", {7, 10, 299, 65}),
    FrameItem(0, "Starting Value", {7, 80, 299, 70}),
    FrameItem(kItemDistanceFrame, "Distance", {7, 155, 299, 167}),
    FrameItem(0, "Layer Orientation", {315, 10, 177, 166}),
    FrameItem(0, "Options", {315, 191, 177, 175}),
    FrameItem(0, "Insert Keys", {7, 327, 299, 40}),
};

}  // namespace

const DialogLayout kDialogLayout = {501, 425, kItems, std::size(kItems), {8, 404}};

}  // namespace apexfold
