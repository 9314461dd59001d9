// The suite the host hands to PluginEntry; every other suite is had through it.
#pragma once

#include "host_types.h"

struct BasicSuite {
  // 0: acquire (name, version, out table). Writes the suite's operation table on success;
  // a nonzero code, or 0 with a null table, means the host does not offer the suite.
  // Every successful acquire must be matched by one release of the same name and version.
  HostError (*acquire_suite)(const char* name, int32_t version, const void** suite);
  // 1: release (name, version): gives back one acquire of that suite.
  HostError (*release_suite)(const char* name, int32_t version);
};
static_assert(sizeof(BasicSuite) == 2 * sizeof(void*), "BasicSuite has two places");
