// The Rondaxis dialog's items, created in this order: radio buttons made one after another
// form one group.
#include <iterator>

#include "adm.h"
#include "item_spec.h"
#include "main_dlg.h"

namespace {

using Kind = ItemSpec::Kind;

// Ten million. It bounds the box sizes, the height distances and, with either sign, the center
// coordinates, so the cylinder can be moved to both sides of the origin.
constexpr float kMillions = 10000000.0f;

// Each row gives kind, id, text, rectangle as left, top, width and height, then minimum, maximum
// and starting value. Edits have no text, and labels leave width and height at 0. For check boxes
// and radio buttons the last number is the starting state, 1 for on. Box edits start at 0.1, which
// keeps the ellipse from having a zero axis, and the first-layer count starts at 3, since two
// places would make the half angle 90 degrees and the radius practically 0. Keep a label or
// another item between two radio groups, or they merge.
const ItemSpec kItems[] = {
    {Kind::kLabel, kItemBoxLabel, "Bounding Box", {40, 18, 0, 0}, 0, 0, 0},
    {Kind::kLabel, kItemBoxXLabel, "X", {22, 38, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemBoxX, nullptr, {40, 36, 75, 18}, 0.1f, kMillions, 1000},
    {Kind::kLabel, kItemBoxYLabel, "Y", {137, 38, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemBoxY, nullptr, {155, 36, 75, 18}, 0.1f, kMillions, 100},
    {Kind::kLabel, kItemBoxZLabel, "Z", {252, 38, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemBoxZ, nullptr, {270, 36, 75, 18}, 0.1f, kMillions, 1000},
    {Kind::kCheckBox, kItemRadiusSetByFirst, "Radius Set by First", {40, 59, 130, 15}, 0, 0, 0},
    {Kind::kFloatEdit, kItemFirstLayerCount, nullptr, {155, 59, 75, 18}, 3, 1000, 4},
    {Kind::kLabel, 0, "Layers", {240, 61, 0, 0}, 0, 0, 0},
    {Kind::kLabel, kItemCenterLabel, "Cylinder Center", {40, 82, 0, 0}, 0, 0, 0},
    {Kind::kLabel, kItemCenterXLabel, "X", {22, 102, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemCenterX, nullptr, {40, 100, 75, 18}, -kMillions, kMillions, 0},
    {Kind::kLabel, kItemCenterYLabel, "Y", {137, 102, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemCenterY, nullptr, {155, 100, 75, 18}, -kMillions, kMillions, 0},
    {Kind::kLabel, kItemCenterZLabel, "Z", {252, 102, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemCenterZ, nullptr, {270, 100, 75, 18}, -kMillions, kMillions, 0},
    {Kind::kCheckBox, kItemDistributeEvenly, "Distribute Evenly", {80, 132, 120, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemDontIntersect, "Don't Intersect", {200, 132, 120, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemScaleLayer, "Scale Layer to", {40, 155, 115, 15}, 0, 0, 0},
    {Kind::kFloatEdit, kItemScaleTarget, nullptr, {155, 155, 75, 18}, 0.1f, 10000, 200},
    {Kind::kLabel, kItemDistanceLabel, "Distance", {155, 178, 0, 0}, 0, 0, 0},
    {Kind::kLabel, kItemIncrementLabel, "Increment", {270, 178, 0, 0}, 0, 0, 0},
    {Kind::kLabel, kItemHeightLabel, "Height", {40, 196, 0, 0}, 0, 0, 0},
    {Kind::kLabel, kItemHeightMinLabel, "min", {120, 198, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemHeightMin, nullptr, {155, 196, 75, 18}, 0, kMillions, 50},
    {Kind::kFloatEdit, kItemHeightIncrement, nullptr, {270, 196, 75, 18}, 0, 180, 0},
    {Kind::kLabel, kItemHeightMaxLabel, "max", {120, 221, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemHeightMax, nullptr, {155, 219, 75, 18}, 0, kMillions, 50},
    {Kind::kLabel, kItemLongitudeLabel, "Longitude", {40, 242, 0, 0}, 0, 0, 0},
    {Kind::kLabel, kItemLongitudeMinLabel, "min", {120, 244, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemLongitudeMin, nullptr, {155, 242, 75, 18}, 0, 360, 45},
    {Kind::kFloatEdit, kItemLongitudeIncrement, nullptr, {270, 242, 75, 18}, 0, 360, 0},
    {Kind::kLabel, kItemLongitudeMaxLabel, "max", {120, 267, 0, 0}, 0, 0, 0},
    {Kind::kFloatEdit, kItemLongitudeMax, nullptr, {155, 265, 75, 18}, 0, 360, 45},
    {Kind::kLabel, 0, "Orientation", {20, 306, 0, 0}, 0, 0, 0},
    {Kind::kRadioButton, kItemOutward, "Outward", {40, 329, 75, 15}, 0, 0, 1},
    {Kind::kRadioButton, kItemInward, "Inward", {40, 347, 75, 15}, 0, 0, 0},
    {Kind::kLabel, kItemBeginLabel, "Begin Distribution at", {155, 306, 0, 0}, 0, 0, 0},
    {Kind::kRadioButton, kItemBeginFront, "Front", {155, 329, 75, 15}, 0, 0, 1},
    {Kind::kRadioButton, kItemBeginRight, "Right", {270, 329, 75, 15}, 0, 0, 0},
    {Kind::kRadioButton, kItemBeginBack, "Back", {155, 347, 75, 15}, 0, 0, 0},
    {Kind::kRadioButton, kItemBeginLeft, "Left", {270, 347, 75, 15}, 0, 0, 0},
    {Kind::kLabel, kItemSurfaceLabel, "Active Surface", {135, 373, 0, 0}, 0, 0, 0},
    {Kind::kRadioButton, kItemWholeCylinder, "Whole Cylinder", {20, 388, 95, 15}, 0, 0, 1},
    {Kind::kRadioButton, kItemSector, "Sector", {20, 406, 95, 15}, 0, 0, 0},
    {Kind::kRadioButton, kItemEquatorOnly, "Equator Only", {20, 424, 95, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemSideFront, "Front", {155, 406, 55, 15}, 0, 0, 1},
    {Kind::kCheckBox, kItemSideRight, "Right", {210, 406, 55, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemSideBack, "Back", {265, 406, 55, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemSideLeft, "Left", {320, 406, 55, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemCreateRing, "Create Ring With Layers", {155, 424, 195, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemReverseOrder, "Reverse Layer Order", {20, 456, 135, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemRandomOrder, "Random Order", {20, 474, 130, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemUseCompCenter, "Use Comp Center", {155, 474, 130, 15}, 0, 0, 1},
    {Kind::kCheckBox, kItemRepeatLayers, "Repeat Layers", {40, 497, 130, 15}, 0, 0, 0},
    {Kind::kFloatEdit, kItemRepeatCount, nullptr, {155, 497, 75, 18}, 1, 10000, 1},
    {Kind::kCheckBox, kItemRepeatSequentially, "Repeat Sequentially", {270, 497, 130, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemKeyPosition, "Position", {40, 529, 130, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemKeyOrientation, "Orientation", {155, 529, 130, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemKeyScale, "Scale", {270, 529, 65, 15}, 0, 0, 0},
    {Kind::kCheckBox, kItemCropText, "Crop Text Layers To Size Of Other 3D Layers", {20, 559, 320, 17}, 0, 0, 1},
    {Kind::kPushButton, kItemApply, "Apply", {317, 564, 58, 20}, 0, 0, 0},
    {Kind::kFrame, 0, "", {5, 5, 375, 297}, 0, 0, 0},
    {Kind::kFrame, 0, "", {5, 295, 137, 73}, 0, 0, 0},
    {Kind::kFrame, 0, "", {140, 295, 240, 73}, 0, 0, 0},
    {Kind::kFrame, kItemSurfaceFrame, "", {5, 366, 375, 81}, 0, 0, 0},
    {Kind::kFrame, 0, "Insert Keys", {5, 514, 375, 36}, 0, 0, 0},
};

}  // namespace

// Sizes, fills, centers and hides the dialog, and folds every way of failing into one result code.
// An error code from the base class is kept and does not stop the later steps; a missing item or
// an exception turns success into kHostErrGeneric. The starting value covers an exception thrown
// before the base class has returned anything.
int32_t MainDlg::Init() {
  // A dialog with only some of its items would arrange by options the user cannot see:
  // a failure here fails the dialog's creation.
  int32_t result = kHostErrGeneric;
  try {
    result = AssistantDlg::Init();
    SetLocalRect({0, 0, 385, 590});
    // The outcome is kept until the end, so the dialog is still centered and hidden when an item
    // could not be made.
    const bool complete = BuildItems();
    // Centering follows SetLocalRect because the position depends on the final size of 385 by 590.
    CenterOnScreen();
    // The 0 asks for the dialog not to be shown yet.
    ADMDialogShow(dialog, 0);
    // Replaces only a success, so a more precise error from the base class is not lost.
    if (!complete && result == kHostNoError) result = kHostErrGeneric;
  } catch (...) {
    // An exception after a successful base call would otherwise be reported as success. The
    // catch-all also keeps exceptions from the steps above from reaching the caller.
    if (result == kHostNoError) result = kHostErrGeneric;
  }
  return result;
}

// Creates the items in table order and then the version label, and reports true only when both
// worked. Init turns false into an error.
bool MainDlg::BuildItems() {
  // Held in a variable rather than joined directly with the next call: a short-circuit would leave
  // out the version label whenever an item had failed.
  const bool complete = CreateItems(kItems, std::size(kItems));
  // 6 px below (8, 569): there it covered the bottom of check box 531 (559..575).
  const bool labelled = CreateVersionLabel({8, 575}) != nullptr;
  return complete && labelled;
}
