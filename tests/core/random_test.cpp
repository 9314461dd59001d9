#include "random.h"

#include <ctime>

#include <gtest/gtest.h>

#include "time_seed.h"

TEST(Random, KnownSequences) {
  struct Case {
    int32_t seed;
    std::vector<int32_t> values;
  } cases[] = {
      {1, {1297131554}},
      {15021991, {673367888, 1879327365}},
      {-1, {1757985480}},
      {0, {453816693}},
  };
  for (const Case& c : cases) {
    SeedRandom(c.seed);
    for (int32_t expected : c.values) EXPECT_EQ(RandomInt(), expected) << "seed " << c.seed;
  }
}

TEST(Random, UnitIsStateTimesTwoToMinus31) {
  SeedRandom(0);
  EXPECT_EQ(RandomUnit(), 0.2113248654641211);
  // The state that steps to 2^31 - 1, found by inverting the step, gives the largest unit.
  // 843314861 is odd, so it has an inverse mod 2^31.
  uint32_t inverse = 1;
  for (int i = 0; i < 31; ++i) inverse *= 2 - 843314861u * inverse;
  const uint32_t previous = ((0x7fffffffu - 453816693u) * inverse) & 0x7fffffffu;
  SeedRandom(static_cast<int32_t>(previous));
  const double largest = RandomUnit();
  EXPECT_EQ(largest, 2147483647.0 / 2147483648.0);
  EXPECT_LT(largest, 1.0);
}

TEST(Random, IntAndUnitShareOneSequence) {
  SeedRandom(15021991);
  EXPECT_EQ(RandomInt(), 673367888);
  EXPECT_EQ(RandomUnit(), 1879327365 * 4.656612873077393e-10);
}

// Every Apply seeds with this clock; the session tests pin what a seed does to the order.
TEST(TimeSeed, IsTheCalendarTimeInSeconds) {
  const time_t before = std::time(nullptr);
  const int32_t seed = CurrentTimeSeed();
  const time_t after = std::time(nullptr);
  bool matched = false;
  for (time_t t = before; t <= after; ++t) matched = matched || seed == static_cast<int32_t>(t);
  EXPECT_TRUE(matched) << seed << " read between " << before << " and " << after;
}
