/*
 * Describes the dialog as data: one table lists every item with its id, text, place, limits and
 * starting state, and kDialogLayout joins it to the dialog size and the version label's place.
 * MainDlg::Init hands that layout to BuildDialog. The ids tie the table to the rest of the dialog:
 * MainDlg reads its settings and check states through them, and the enable rules use them to say
 * which items to enable.
 */
#include "rondaxis/dialog_items.h"

#include <iterator>

#include "assistant_dlg.h"
#include "rondaxis/item_ids.h"

namespace rondaxis {

namespace {

// Ten million, the upper limit of the box, center and height edits; negated, it is also the lower
// limit of the center edits.
constexpr float kMillions = 10000000.0f;

// Edits stand in columns at x 40, 155 and 270, each 75 wide, and a label beside an edit starts 2
// px below the edit's top, as with 38 and 36. The starting values equal the member defaults of
// LayoutSettings, so change both together. The labels between the Orientation, Begin and Surface
// radio buttons also part them into three groups; without them the buttons would follow one
// another directly. Each group has one button on at the start. Items with id 0 are labels and
// frames that no rule or reader addresses.
const ItemSpec kItems[] = {
    LabelItem(kItemBoxLabel, "Bounding Box", 40, 18),
    LabelItem(kItemBoxXLabel, "X", 22, 38),
    EditItem(kItemBoxX, {40, 36, 75, 18}, 0.1f, kMillions, 1000),
    LabelItem(kItemBoxYLabel, "Y", 137, 38),
    EditItem(kItemBoxY, {155, 36, 75, 18}, 0.1f, kMillions, 100),
    LabelItem(kItemBoxZLabel, "Z", 252, 38),
    EditItem(kItemBoxZ, {270, 36, 75, 18}, 0.1f, kMillions, 1000),
    CheckItem(kItemRadiusSetByFirst, "Radius Set by First", {40, 59, 130, 15}, false),
    EditItem(kItemFirstLayerCount, {155, 59, 75, 18}, 3, 1000, 4),
    LabelItem(0, "Layers", 240, 61),
    LabelItem(kItemCenterLabel, "Cylinder Center", 40, 82),
    LabelItem(kItemCenterXLabel, "X", 22, 102),
    EditItem(kItemCenterX, {40, 100, 75, 18}, -kMillions, kMillions, 0),
    LabelItem(kItemCenterYLabel, "Y", 137, 102),
    EditItem(kItemCenterY, {155, 100, 75, 18}, -kMillions, kMillions, 0),
    LabelItem(kItemCenterZLabel, "Z", 252, 102),
    EditItem(kItemCenterZ, {270, 100, 75, 18}, -kMillions, kMillions, 0),
    CheckItem(kItemDistributeEvenly, "Distribute Evenly", {80, 132, 120, 15}, false),
    CheckItem(kItemDontIntersect, "Don't Intersect", {200, 132, 120, 15}, false),
    CheckItem(kItemScaleLayer, "Scale Layer to", {40, 155, 115, 15}, false),
    EditItem(kItemScaleTarget, {155, 155, 75, 18}, 0.1f, 10000, 200),
    LabelItem(kItemDistanceLabel, "Distance", 155, 178),
    LabelItem(kItemIncrementLabel, "Increment", 270, 178),
    LabelItem(kItemHeightLabel, "Height", 40, 196),
    LabelItem(kItemHeightMinLabel, "min", 120, 198),
    EditItem(kItemHeightMin, {155, 196, 75, 18}, 0, kMillions, 50),
    EditItem(kItemHeightIncrement, {270, 196, 75, 18}, 0, 180, 0),
    LabelItem(kItemHeightMaxLabel, "max", 120, 221),
    EditItem(kItemHeightMax, {155, 219, 75, 18}, 0, kMillions, 50),
    LabelItem(kItemLongitudeLabel, "Longitude", 40, 242),
    LabelItem(kItemLongitudeMinLabel, "min", 120, 244),
    EditItem(kItemLongitudeMin, {155, 242, 75, 18}, 0, 360, 45),
    EditItem(kItemLongitudeIncrement, {270, 242, 75, 18}, 0, 360, 0),
    LabelItem(kItemLongitudeMaxLabel, "max", 120, 267),
    EditItem(kItemLongitudeMax, {155, 265, 75, 18}, 0, 360, 45),
    LabelItem(0, "Orientation", 20, 306),
    RadioItem(kItemOutward, "Outward", {40, 329, 75, 15}, true),
    RadioItem(kItemInward, "Inward", {40, 347, 75, 15}, false),
    LabelItem(kItemBeginLabel, "Begin Distribution at", 155, 306),
    RadioItem(kItemBeginFront, "Front", {155, 329, 75, 15}, true),
    RadioItem(kItemBeginRight, "Right", {270, 329, 75, 15}, false),
    RadioItem(kItemBeginBack, "Back", {155, 347, 75, 15}, false),
    RadioItem(kItemBeginLeft, "Left", {270, 347, 75, 15}, false),
    LabelItem(kItemSurfaceLabel, "Active Surface", 135, 373),
    RadioItem(kItemWholeCylinder, "Whole Cylinder", {20, 388, 95, 15}, true),
    RadioItem(kItemSector, "Sector", {20, 406, 95, 15}, false),
    RadioItem(kItemEquatorOnly, "Equator Only", {20, 424, 95, 15}, false),
    CheckItem(kItemSideFront, "Front", {155, 406, 55, 15}, true),
    CheckItem(kItemSideRight, "Right", {210, 406, 55, 15}, false),
    CheckItem(kItemSideBack, "Back", {265, 406, 55, 15}, false),
    CheckItem(kItemSideLeft, "Left", {320, 406, 55, 15}, false),
    CheckItem(kItemCreateRing, "Create Ring With Layers", {155, 424, 195, 15}, false),
    CheckItem(kItemReverseOrder, "Reverse Layer Order", {20, 456, 135, 15}, false),
    CheckItem(kItemRandomOrder, "Random Order", {20, 474, 130, 15}, false),
    CheckItem(kItemUseCompCenter, "Use Comp Center", {155, 474, 130, 15}, true),
    CheckItem(kItemRepeatLayers, "Repeat Layers", {40, 497, 130, 15}, false),
    EditItem(kItemRepeatCount, {155, 497, 75, 18}, 1, 10000, 1),
    CheckItem(kItemRepeatSequentially, "Repeat Sequentially", {270, 497, 130, 15}, false),
    CheckItem(kItemKeyPosition, "Position", {40, 529, 130, 15}, false),
    CheckItem(kItemKeyOrientation, "Orientation", {155, 529, 130, 15}, false),
    CheckItem(kItemKeyScale, "Scale", {270, 529, 65, 15}, false),
    CheckItem(kItemCropText, "Crop Text Layers To Size Of Other 3D Layers", {20, 559, 320, 17}, true),
    ButtonItem(kItemApply, "Apply", {317, 564, 58, 20}),
    FrameItem(0, "", {5, 5, 375, 297}),
    FrameItem(0, "", {5, 295, 137, 73}),
    FrameItem(0, "", {140, 295, 240, 73}),
    FrameItem(kItemSurfaceFrame, "", {5, 366, 375, 81}),
    FrameItem(0, "Insert Keys", {5, 514, 375, 36}),
};

}  // namespace

// The version label 6 px below (8, 569): there it covered the bottom of check box 531
// (559..575).
const DialogLayout kDialogLayout = {385, 590, kItems, std::size(kItems), {8, 575}};

}  // namespace rondaxis
