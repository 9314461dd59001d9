// "AEGP Collection Suite" 1: lists of project entries (for us, layers).
#pragma once

#include "host_types.h"

static constexpr const char* kCollectionSuiteName = "AEGP Collection Suite";
static constexpr int32_t kCollectionSuiteVersion = 1;

struct CollectionSuite1 {
  // 0: (id, out collection): a new, empty collection owned by the caller.
  HostError (*new_collection)(int32_t plugin_id, CollectionHandle* collection);
  // 1: (collection): frees it; the handle is dead afterwards.
  HostError (*dispose_collection)(CollectionHandle collection);
  // 2: (collection, out count).
  HostError (*get_count)(CollectionHandle collection, uint32_t* count);
  // 3: (collection, index, out item): index from 0; the whole record is written.
  HostError (*get_item)(CollectionHandle collection, uint32_t index, CollectionItem* item);
  // 4: (collection, item): appends a copy of the record.
  HostError (*append_item)(CollectionHandle collection, const CollectionItem* item);
};
static_assert(offsetof(CollectionSuite1, append_item) == 4 * sizeof(void*), "place 4");
