// "AEGP Item Suite" 3: project items.
#pragma once

#include "host_types.h"

static constexpr const char* kItemSuiteName = "AEGP Item Suite";
static constexpr int32_t kItemSuiteVersion = 3;

struct ItemSuite3 {
  HostUnusedOp unused0;
  // 1: (out item): the project's active item, null when there is none.
  HostError (*get_active_item)(ItemHandle* item);
  HostUnusedOp unused2;
  HostUnusedOp unused3;
  // 4: (item, out type): kItemType* of host_types.h.
  HostError (*get_item_type)(ItemHandle item, int16_t* type);
  HostUnusedOp unused5;
  HostUnusedOp unused6;
  HostUnusedOp unused7;
  HostUnusedOp unused8;
  HostUnusedOp unused9;
  HostUnusedOp unused10;
  HostUnusedOp unused11;
  HostUnusedOp unused12;
  // 13: (item, out width, out height): the item's size in pixels.
  HostError (*get_item_dimensions)(ItemHandle item, int32_t* width, int32_t* height);
};
static_assert(offsetof(ItemSuite3, get_item_dimensions) == 13 * sizeof(void*), "place 13");
