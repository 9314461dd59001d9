// The Hoopspread dialog's items, in creation order. The order matters: a lookup by id
// finds the first item with the id, and radio buttons created one after another form a
// group.
#pragma once

#include <cstddef>
#include <cstdint>

#include "item_spec.h"

namespace hoopspread {

extern const ItemSpec kDialogItems[];
extern const size_t kDialogItemCount;

// The dialog's size, and where the version label goes.
constexpr int32_t kDialogWidth = 501;
constexpr int32_t kDialogHeight = 450;
constexpr ItemPoint kVersionLabelPoint = {8, 420};

}  // namespace hoopspread
