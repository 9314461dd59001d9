// The Rondaxis dialog: its size, its items in creation order and the place of the version
// label.
#pragma once

#include "item_spec.h"

namespace rondaxis {

extern const DialogLayout kDialogLayout;

}  // namespace rondaxis
