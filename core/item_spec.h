// A dialog item as a row of a table: a tool lists its items in creation order and
// BaseDlg::CreateItems makes them.
#pragma once

#include <cstdint>

#include "base_dlg.h"

struct ItemSpec {
  enum class Kind { kPushButton, kPopupList, kLabel, kFloatEdit, kCheckBox, kRadioButton, kFrame };

  Kind kind;
  int32_t id;
  const char* text;  // null for none
  ItemRect place;    // a label uses only x and y: it takes the size of its text
  float minimum;     // float edits only
  float maximum;
  float value;       // a float edit's value; nonzero for a check box or radio button checked
};
