/*
 * Supplies the shared dialog behaviour: one enabled state spread over all items, centring on the
 * screen, and creation of items singly or from a table. CreateItems passes each table row to
 * CreateFromSpec, which picks the creation method for its kind; these all end in CreateWithBounds,
 * where the toolkit item is made. Labels, check boxes and radio buttons are then resized to fit
 * their text, so the text has to be set before the measuring.
 */
#include "base_dlg.h"

#include "adm.h"
#include "host_suites.h"
#include "item_spec.h"

namespace {

// Turns a size into edges: x 10, y 20, width 100, height 30 becomes left 10, top 20, right 110,
// bottom 50.
ADMRect BoundsOf(const ItemRect& rect) {
  return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

// Gives the item its preferred size where it stands.
void ResizeToBestSize(ADMItemObject* item) {
  ADMSize size = {};
  ADMItemGetBestSizeAndFont(item, &size);
  // A local rectangle starts at the item's own corner, so setting it changes the size and leaves
  // the position alone.
  const ADMRect local = {0, 0, size.x, size.y};
  ADMItemSetLocalRect(item, &local);
}

ADMItemObject* CreateWithBounds(ADMDialogObject* dialog, ADMItemObject** out, const char* typeString,
                                const ADMRect& bounds, const char* text, int32_t id) {
  ADMItemObject* item = ADMItemCreate(dialog, id, typeString, &bounds);
  // Written before the null check, so a refused item also overwrites what the caller's pointer
  // held.
  if (out) *out = item;
  if (item && text) ADMItemSetText(item, text);
  return item;
}

}  // namespace

// A 400 by 300 dialog on a 1920 by 1040 area gets x = 1520 / 2 = 760 and y = 740 / 2 = 370, so its
// edges are 760, 370, 1160, 670. At a width of 2000, x would be -40 and is raised to 0, which
// keeps the left edge visible and lets the right one overrun.
ADMRect CenteredBounds(const ADMRect& workArea, const ADMRect& bounds) {
  const int32_t width = bounds.right - bounds.left;
  const int32_t height = bounds.bottom - bounds.top;
  int32_t x = ((workArea.right - workArea.left) - width) / 2;
  int32_t y = ((workArea.bottom - workArea.top) - height) / 2;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  return {x, y, x + width, y + height};
}

BaseDlg::BaseDlg() : suites(gBasicSuite) {}

BaseDlg::~BaseDlg() = default;

void BaseDlg::OnDestroy() { BaseADMDialog::OnDestroy(); }

void BaseDlg::SetEnabled(int32_t enable) {
  // The state starts at 0, so a first SetEnabled(0) returns here and the items stay as they were
  // created.
  if (enable == IsEnabled()) return;
  // Every item is told, whatever its control reports: a panel's label keeps its control
  // enabled and only its colour shows the state.
  for (ADMItemObject* item = ADMDialogGetNextItem(dialog, nullptr); item;
       item = ADMDialogGetNextItem(dialog, item)) {
    ADMItemEnable(item, enable);
  }
  enabled = enable;
}

int32_t BaseDlg::IsEnabled() { return enabled; }

void BaseDlg::SetLocalRect(const ADMRect& rect) {
  const ADMRect local = rect;
  ADMDialogSetLocalRect(dialog, &local);
}

void BaseDlg::CenterOnScreen() {
  ADMRect workArea = {};
  // Without a work area there is nothing to centre on, and the dialog stays where it is.
  if (!ADMGetScreenWorkArea(&workArea)) return;
  ADMRect bounds = {};
  ADMDialogGetBoundsRect(dialog, &bounds);
  const ADMRect centered = CenteredBounds(workArea, bounds);
  ADMDialogSetBoundsRect(dialog, &centered);
}

ADMItemObject* BaseDlg::CreateItem(ADMItemObject** out, const char* typeString, const ItemRect& rect,
                                   const char* text, int32_t id) {
  return CreateWithBounds(dialog, out, typeString, BoundsOf(rect), text, id);
}

ADMItemObject* BaseDlg::CreateFloatEdit(ADMItemObject** out, const ItemRect& rect, int32_t id,
                                        float minimum, float maximum, float value) {
  ADMItemObject* item = CreateItem(out, kADMTextEditType, rect, nullptr, id);
  // The limits go in before the value, so the starting value is set with its own range already in
  // place.
  ADMItemSetMinFloatValue(item, minimum);
  ADMItemSetMaxFloatValue(item, maximum);
  ADMItemSetFloatValue(item, value);
  return item;
}

ADMItemObject* BaseDlg::CreateLabel(ADMItemObject** out, const ItemPoint& point, const char* text,
                                    int32_t id) {
  // An empty rectangle marks just the position; the size comes from the text afterwards.
  const ADMRect atPoint = {point.x, point.y, point.x, point.y};
  ADMItemObject* item = CreateWithBounds(dialog, out, kADMTextStaticType, atPoint, text, id);
  ResizeToBestSize(item);
  return item;
}

ADMItemObject* BaseDlg::CreateCheckBox(ADMItemObject** out, const ItemRect& rect, const char* text,
                                       int32_t id, int32_t checked) {
  return CreateToggle(out, kADMCheckBoxType, rect, text, id, checked);
}

ADMItemObject* BaseDlg::CreateRadioButton(ADMItemObject** out, const ItemRect& rect, const char* text,
                                          int32_t id, int32_t checked) {
  return CreateToggle(out, kADMRadioButtonType, rect, text, id, checked);
}

// The width and height in rect serve only for the creation, since the best size replaces them; x
// and y are what lasts.
ADMItemObject* BaseDlg::CreateToggle(ADMItemObject** out, const char* typeString, const ItemRect& rect,
                                     const char* text, int32_t id, int32_t checked) {
  ADMItemObject* item = CreateItem(out, typeString, rect, text, id);
  ADMItemSetBooleanValue(item, checked);
  ResizeToBestSize(item);
  return item;
}

ADMItemObject* BaseDlg::CreateFrame(ADMItemObject** out, const ItemRect& rect, const char* text,
                                    int32_t id) {
  return CreateItem(out, kADMFrameType, rect, text, id);
}

bool BaseDlg::CreateItems(const ItemSpec* items, size_t count) {
  bool complete = true;
  // The creation stands left of the && so that it runs even after a refusal. If the second of five
  // items is refused, the other three are still created and the result is false.
  for (size_t i = 0; i < count; ++i) complete = CreateFromSpec(items[i]) != nullptr && complete;
  return complete;
}

ADMItemObject* BaseDlg::CreateFromSpec(const ItemSpec& spec) {
  using Kind = ItemSpec::Kind;
  // The value field has two uses: for check boxes and radio buttons nonzero means checked, while a
  // float edit takes it as its starting number.
  const int32_t checked = spec.value != 0 ? 1 : 0;
  switch (spec.kind) {
    case Kind::kPushButton:
      return CreateItem(nullptr, kADMPushButtonType, spec.place, spec.text, spec.id);
    case Kind::kPopupList:
      return CreateItem(nullptr, kADMPopupListType, spec.place, spec.text, spec.id);
    case Kind::kLabel:
      return CreateLabel(nullptr, {spec.place.x, spec.place.y}, spec.text, spec.id);
    case Kind::kFloatEdit:
      return CreateFloatEdit(nullptr, spec.place, spec.id, spec.minimum, spec.maximum, spec.value);
    case Kind::kCheckBox:
      return CreateCheckBox(nullptr, spec.place, spec.text, spec.id, checked);
    case Kind::kRadioButton:
      return CreateRadioButton(nullptr, spec.place, spec.text, spec.id, checked);
    case Kind::kFrame:
      return CreateFrame(nullptr, spec.place, spec.text, spec.id);
  }
  // Reached only by a kind outside the cases above; CreateItems counts the null as a refusal.
  return nullptr;
}
