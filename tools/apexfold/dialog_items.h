// The Apexfold dialog: its size, its items in creation order and the place of the version
// label.
#pragma once

#include "item_spec.h"

namespace apexfold {

extern const DialogLayout kDialogLayout;

}  // namespace apexfold
