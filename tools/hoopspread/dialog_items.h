// The Hoopspread dialog's items, in creation order. The order matters: a lookup by id
// finds the first item with the id, and radio buttons created one after another form a
// group.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base_dlg.h"

namespace hoopspread {

enum class ItemKind { kPushButton, kLabel, kFloatEdit, kCheckBox, kRadioButton, kPopupList, kFrame };

struct ItemSpec {
  ItemKind kind;
  int32_t id;
  const char* text;  // null for none
  ItemRect place;    // a label uses only x and y: it takes the size of its text
  float minimum;     // float edits only
  float maximum;
  float value;       // a float edit's value; 1 for a check box or radio button checked
};

extern const ItemSpec kDialogItems[];
extern const size_t kDialogItemCount;

// The dialog's size, and where the version label goes.
constexpr int32_t kDialogWidth = 501;
constexpr int32_t kDialogHeight = 450;
constexpr ItemPoint kVersionLabelPoint = {8, 420};

}  // namespace hoopspread
