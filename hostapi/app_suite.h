// "PF AE App Suite" 6: application colours.
#pragma once

#include "host_types.h"

static constexpr const char* kAppSuiteName = "PF AE App Suite";
static constexpr int32_t kAppSuiteVersion = 6;

struct AppSuite6 {
  HostUnusedOp unused0;
  // 1: (colour id, out colour): the host's colour for that id (host_types.h).
  HostError (*get_color)(uint16_t color_id, HostColor* color);
};
static_assert(offsetof(AppSuite6, get_color) == sizeof(void*), "place 1");
