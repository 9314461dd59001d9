#include "layer_order.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "random.h"

namespace {

// Records named by their layerIndex: 'A' + index.
std::list<LayerRecord> Records(const std::string& names) {
  std::list<LayerRecord> records;
  for (char name : names) {
    LayerRecord record;
    record.layerIndex = name - 'A';
    records.push_back(record);
  }
  return records;
}

// Each record as its letter, a duplicate followed by a prime.
std::string Names(const std::list<LayerRecord>& records) {
  std::string names;
  for (const LayerRecord& record : records) {
    names += static_cast<char>('A' + record.layerIndex);
    if (record.duplicate) names += '\'';
  }
  return names;
}

}  // namespace

TEST(ShuffleLayerRecords, KnownSeedsGiveFixedOrders) {
  struct Case {
    int32_t seed;
    const char* input;
    const char* expected;
  } cases[] = {
      {0, "ABCD", "BCDA"},
      {0, "DCBA", "CBAD"},  // the reversed list shuffles to another order
      {15021991, "ABCDE", "DBAEC"},
      {15021991, "EDCBA", "BDEAC"},
      {20240101, "ABCDE", "CEADB"},  // the seed of the session tests' fixed clock
      {20240101, "EDCBA", "CAEBD"},
      {7, "", ""},
      {7, "A", "A"},
  };
  for (const Case& c : cases) {
    std::list<LayerRecord> records = Records(c.input);
    SeedRandom(c.seed);
    ShuffleLayerRecords(records);
    EXPECT_EQ(Names(records), c.expected) << "seed " << c.seed << " input " << c.input;
  }
}

TEST(ShuffleLayerRecords, DrawsOneValuePerRecord) {
  std::list<LayerRecord> records = Records("ABCDE");
  SeedRandom(99);
  ShuffleLayerRecords(records);
  const int32_t next = RandomInt();
  SeedRandom(99);
  for (int i = 0; i < 5; ++i) RandomInt();
  EXPECT_EQ(next, RandomInt());
}

TEST(RepeatLayerRecords, AppendsFlaggedBlocksInOrder) {
  struct Case {
    const char* input;
    int32_t times;
    const char* expected;
  } cases[] = {
      {"AB", 3, "ABA'B'A'B'A'B'"},
      {"BA", 1, "BAB'A'"},
      {"AB", 0, "AB"},
      {"", 5, ""},
  };
  for (const Case& c : cases) {
    std::list<LayerRecord> records = Records(c.input);
    RepeatLayerRecords(records, c.times);
    EXPECT_EQ(Names(records), c.expected) << c.input << " x " << c.times;
  }
}

TEST(RepeatLayerRecords, CopiesKeepTheirLayerAndValues) {
  std::list<LayerRecord> records = Records("A");
  records.front().layer = reinterpret_cast<LayerHandle>(0x40);
  records.front().position.x = 12.5;
  RepeatLayerRecords(records, 2);
  ASSERT_EQ(records.size(), 3u);
  for (const LayerRecord& record : records) {
    EXPECT_EQ(record.layer, reinterpret_cast<LayerHandle>(0x40));
    EXPECT_EQ(record.position.x, 12.5);
  }
}

namespace {

// The shuffle as first written: take record k of an array and close the gap behind it.
std::list<LayerRecord> ShuffledByClosingGaps(const std::list<LayerRecord>& records) {
  std::vector<LayerRecord> remaining(records.begin(), records.end());
  std::list<LayerRecord> shuffled;
  while (!remaining.empty()) {
    const size_t k = static_cast<size_t>(RandomInt()) % remaining.size();
    shuffled.push_back(remaining[k]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return shuffled;
}

}  // namespace

TEST(ShuffleLayerRecords, SameOrderAndDrawsAsClosingTheGaps) {
  for (int count : {0, 1, 2, 3, 7, 8, 9, 64, 1000, 4097}) {
    for (int32_t seed : {0, 1, -5, 15021991, 2147483647}) {
      std::list<LayerRecord> records;
      for (int i = 0; i < count; ++i) {
        LayerRecord record;
        record.layerIndex = i % 5;  // equal indices too: order is by position, not index
        record.selectionIndex = static_cast<uint32_t>(i);
        records.push_back(record);
      }
      SeedRandom(seed);
      const std::list<LayerRecord> expected = ShuffledByClosingGaps(records);
      const int32_t expectedNext = RandomInt();
      SeedRandom(seed);
      ShuffleLayerRecords(records);
      EXPECT_EQ(RandomInt(), expectedNext) << count << " records, seed " << seed;
      ASSERT_EQ(records.size(), expected.size());
      auto e = expected.begin();
      for (const LayerRecord& r : records) {
        ASSERT_EQ(r.selectionIndex, e->selectionIndex) << count << " records, seed " << seed;
        ++e;
      }
    }
  }
}
