// The plug-in's dialog as the host sees it from outside: the floating window found by
// its class, and each item read from the child control whose id is the item id.
#pragma once

#include <windows.h>

#include <vector>

#include "host.h"

namespace hostsim {

static constexpr const char* kDialogClassName = "ZephADMClass";

// Every top-level window of this thread whose class is the dialog class.
std::vector<HWND> FindDialogWindows();

// The item's kind from its control's class and style. A static with a picture style
// (bitmap, icon, metafile, owner-drawn) is a picture static, any other a text static.
ItemKind KindOfControl(HWND control);

ItemInfo ReadItem(HWND dialog, int32_t id);
std::vector<ItemInfo> ReadItems(HWND dialog);

// An item's rectangle in dialog coordinates (the dialog window's client area).
struct ItemRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct ListedItem {
  ItemInfo item;
  ItemRect rect;
};

// Every child control of the dialog, those with id 0 too (labels, frames), in creation
// order: the order of its children, since each new child goes below its older siblings
// and nothing restacks them.
std::vector<ListedItem> ListItems(HWND dialog);

}  // namespace hostsim
