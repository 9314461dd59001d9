// The test tool's own items, beside the common ones, and what its arrange step returns
// when told to fail.
#pragma once

#include <cstdint>

enum TestToolItemId : int32_t {
  kItemStartValuesInCenter = 600,  // the tool answers StartValuesInCenter with this
  kItemFailArrange = 601,          // Arrange returns kArrangeFailure
  kItemNotFinite = 602,            // the first record's Position x becomes NaN
  kItemThrowInArrange = 603,       // Arrange throws a math exception
  kItemThrowInRefresh = 604,       // Refresh throws a math exception
};

constexpr int32_t kArrangeFailure = 77;
