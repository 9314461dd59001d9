// "AEGP Comp Suite" 4: compositions and their layer selection.
#pragma once

#include "host_types.h"

static constexpr const char* kCompSuiteName = "AEGP Comp Suite";
static constexpr int32_t kCompSuiteVersion = 4;

struct CompSuite4 {
  // 0: (item, out comp): the composition of a composition item; null for other items.
  HostError (*get_comp_from_item)(ItemHandle item, CompHandle* comp);
  HostUnusedOp unused1;
  HostUnusedOp unused2;
  HostUnusedOp unused3;
  HostUnusedOp unused4;
  HostUnusedOp unused5;
  HostUnusedOp unused6;
  HostUnusedOp unused7;
  HostUnusedOp unused8;
  HostUnusedOp unused9;
  HostUnusedOp unused10;
  HostUnusedOp unused11;
  HostUnusedOp unused12;
  // 13: (id, comp, out collection): a new collection of the selected layers in selection
  // order. The caller owns it and disposes it (Collection Suite place 1).
  HostError (*get_new_selection)(int32_t plugin_id, CompHandle comp, CollectionHandle* collection);
  // 14: (comp, collection): the composition's selection becomes the collection's layers.
  // The collection stays the caller's.
  HostError (*set_selection)(CompHandle comp, CollectionHandle collection);
};
static_assert(offsetof(CompSuite4, set_selection) == 14 * sizeof(void*), "place 14");
