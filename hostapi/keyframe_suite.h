// "AEGP Keyframe Suite" 1: keys on property streams.
#pragma once

#include "host_types.h"

static constexpr const char* kKeyframeSuiteName = "AEGP Keyframe Suite";
static constexpr int32_t kKeyframeSuiteVersion = 1;

struct KeyframeSuite1 {
  HostUnusedOp unused0;
  HostUnusedOp unused1;
  // 2: (stream, time mode, time, out index): a key at that time holding the stream's
  // value there; a later set at that time changes the key.
  HostError (*insert_keyframe)(StreamHandle stream, int32_t time_mode, const HostTime* time,
                               int32_t* key_index);
};
static_assert(offsetof(KeyframeSuite1, insert_keyframe) == 2 * sizeof(void*), "place 2");
