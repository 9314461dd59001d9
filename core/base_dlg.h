// Adds the dialog-wide enabled state, placing and centring, and the item-creation
// operations the tools build their dialogs with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base_adm_dialog.h"
#include "suite_handler.h"

struct ADMItemObject;
struct ADMRect;
struct ItemSpec;

// Item geometry as the tools lay it out: a rectangle as x, y, width, height, or a point.
struct ItemRect {
  int32_t x, y, width, height;
};
struct ItemPoint {
  int32_t x, y;
};

// Where CenterOnScreen puts a dialog: centred on the work area's extent, counted from the
// screen's origin, never left of or above it.
ADMRect CenteredBounds(const ADMRect& workArea, const ADMRect& bounds);

class BaseDlg : public BaseADMDialog {
 public:
  BaseDlg();  // throws the long 516 without a basic suite
  ~BaseDlg() override;

  void OnDestroy() override;
  // Enables or disables every item; nothing when enable equals IsEnabled().
  virtual void SetEnabled(int32_t enable);
  virtual int32_t IsEnabled();
  virtual void SetLocalRect(const ADMRect& rect);
  virtual void CenterOnScreen();

  // Each creates the item, writes it (null when refused) to *out and returns it.
  ADMItemObject* CreateItem(ADMItemObject** out, const char* typeString, const ItemRect& rect,
                            const char* text, int32_t id);
  ADMItemObject* CreateFloatEdit(ADMItemObject** out, const ItemRect& rect, int32_t id, float minimum,
                                 float maximum, float value);
  ADMItemObject* CreateLabel(ADMItemObject** out, const ItemPoint& point, const char* text, int32_t id);
  ADMItemObject* CreateCheckBox(ADMItemObject** out, const ItemRect& rect, const char* text, int32_t id,
                                int32_t checked);
  ADMItemObject* CreateRadioButton(ADMItemObject** out, const ItemRect& rect, const char* text,
                                   int32_t id, int32_t checked);
  ADMItemObject* CreateFrame(ADMItemObject** out, const ItemRect& rect, const char* text, int32_t id);
  // Creates the count items of a table in its order; false when any of them was refused.
  bool CreateItems(const ItemSpec* items, size_t count);

 protected:
  // A check box or radio button: text, checked state, then its best size where it stands.
  ADMItemObject* CreateToggle(ADMItemObject** out, const char* typeString, const ItemRect& rect,
                              const char* text, int32_t id, int32_t checked);
  ADMItemObject* CreateFromSpec(const ItemSpec& spec);

  int32_t enabled = 0;
  SuiteHandler suites;  // held for the object's life; nothing is acquired through it
};
