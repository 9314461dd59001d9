/*
 * Exercises SuiteHandler against a basic suite made of two plain functions that write each acquire
 * and release to a log. The fixture points gHost at its own FakeHost before a test body runs, and
 * the functions reach the log through that pointer. Tests that compare releases end the handler's
 * block first, because the releases come from its destructor. A handler acquires a suite when its
 * getter is first called and gives back just what it obtained.
 */
#include "suite_handler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A basic suite that records every acquire and release and can refuse a suite.
struct FakeHost {
  std::vector<std::string> log;
  std::string missing;  // "name/version" refused
  char table[512] = {};
};
FakeHost* gHost = nullptr;

std::string Key(const char* name, int32_t version) { return std::string(name) + "/" + std::to_string(version); }

HostError Acquire(const char* name, int32_t version, const void** suite) {
  // Logged before the refusal is decided, so a refused suite still leaves a "+" entry, while
  // *suite stays unset.
  gHost->log.push_back("+" + Key(name, version));
  if (Key(name, version) == gHost->missing) return 7;
  *suite = gHost->table;
  return 0;
}

HostError Release(const char* name, int32_t version) {
  gHost->log.push_back("-" + Key(name, version));
  return 0;
}

const BasicSuite kBasic = {Acquire, Release};

class SuiteHandlerTest : public testing::Test {
 protected:
  void SetUp() override { gHost = &host; }
  void TearDown() override { gHost = nullptr; }
  FakeHost host;
};

}  // namespace

TEST_F(SuiteHandlerTest, NullBasicSuiteThrows516) {
  try {
    SuiteHandler h(nullptr);
    FAIL() << "no throw";
  } catch (long code) {
    EXPECT_EQ(code, 516);
  }
}

TEST_F(SuiteHandlerTest, AcquiresOnceReleasesOnce) {
  {
    SuiteHandler h(&kBasic);
    EXPECT_EQ(static_cast<const void*>(h.Stream()), host.table);
    h.Stream();
  }
  EXPECT_EQ(host.log, (std::vector<std::string>{"+AEGP Stream Suite/4", "-AEGP Stream Suite/4"}));
}

TEST_F(SuiteHandlerTest, ReleasesInFixedOrderNotAcquireOrder) {
  {
    SuiteHandler h(&kBasic);
    h.Utility();
    h.Collection();
    h.Command();
    h.Layer5();
    h.Layer10();
    h.Layer8();
    h.Keyframe();
  }
  // Seven getters log seven "+" entries first, so the releases start at index 7.
  const std::vector<std::string> releases(host.log.begin() + 7, host.log.end());
  // This is neither the acquire order nor its reverse: Keyframe was acquired last, yet Layer 8 is
  // released first.
  EXPECT_EQ(releases, (std::vector<std::string>{
                          "-AEGP Layer Suite/8", "-AEGP Layer Suite/10", "-AEGP Keyframe Suite/1",
                          "-AEGP Command Suite/1", "-AEGP Layer Suite/5", "-AEGP Collection Suite/1",
                          "-AEGP Utility Suite/3"}));
}

TEST_F(SuiteHandlerTest, MissingSuiteThrowsAndEarlierOnesAreReleased) {
  host.missing = "AEGP Layer Suite/10";
  try {
    SuiteHandler h(&kBasic);
    h.Comp();
    h.Layer10();
    FAIL() << "no throw";
  } catch (long code) {
    EXPECT_EQ(code, 516);
  }
  // Unwinding destroys the handler before the catch body runs, so Comp's release is already
  // logged; the refused suite has none.
  EXPECT_EQ(host.log, (std::vector<std::string>{"+AEGP Comp Suite/4", "+AEGP Layer Suite/10",
                                                "-AEGP Comp Suite/4"}));
}

TEST_F(SuiteHandlerTest, NullTableCountsAsMissing) {
  // Acquire reports success here but hands back a null table, and a release of it would fail the
  // test.
  static const BasicSuite nullTable = {
      [](const char*, int32_t, const void** s) -> HostError { *s = nullptr; return 0; },
      [](const char*, int32_t) -> HostError { ADD_FAILURE() << "nothing to release"; return 0; }};
  SuiteHandler h(&nullTable);
  EXPECT_THROW(h.Item(), long);
}

TEST_F(SuiteHandlerTest, NestedHandlersEachAcquireAndInnerReleasesFirst) {
  {
    SuiteHandler outer(&kBasic);
    outer.Item();
    {
      SuiteHandler inner(&kBasic);
      inner.Item();
    }
    host.log.push_back("inner gone");
  }
  EXPECT_EQ(host.log, (std::vector<std::string>{"+AEGP Item Suite/3", "+AEGP Item Suite/3",
                                                "-AEGP Item Suite/3", "inner gone",
                                                "-AEGP Item Suite/3"}));
}

TEST_F(SuiteHandlerTest, UnusedHandlerReleasesNothing) {
  { SuiteHandler h(&kBasic); }
  EXPECT_TRUE(host.log.empty());
}
