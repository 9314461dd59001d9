// What the validation asks of the simulated host beyond a scene's needs: suites withheld
// and offered again mid-session, faults dropped again, the count of injected failures,
// the call count a watchdog may read and the calls kept of a session, and the time spent inside host operations.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beside_test.h"
#include "host.h"
#include "hostapi.h"

namespace {

class HostProbesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
    layer = host.AddLayer({"A", hostsim::LayerType::kAV, true, 100, 100});
    std::string error;
    ASSERT_TRUE(host.Load(BesideTest("good_plugin.dll"), &error)) << error;
    host.RunEntry();
    host.PickCommand();
  }
  void TearDown() override {
    host.RunDeath();
    host.Unload();
    EXPECT_TRUE(host.Violations().empty());
  }
  double X() { return host.Stream(layer, kStreamPosition).value[0]; }
  void Apply() { ASSERT_TRUE(host.Click(3)); }

  hostsim::Host host;
  LayerHandle layer = nullptr;
};

TEST_F(HostProbesTest, ASuiteWithheldMidSessionIsMissingUntilOfferedAgain) {
  host.Type(210, "5");
  host.Withhold(kStreamSuiteName, kStreamSuiteVersion);
  Apply();
  EXPECT_EQ(X(), 0);
  host.Offer(kStreamSuiteName, kStreamSuiteVersion);
  Apply();
  EXPECT_EQ(X(), 5);
}

TEST_F(HostProbesTest, ClearedFaultsStopFailingAndFiredOnesAreCounted) {
  host.Type(210, "5");
  EXPECT_EQ(host.InjectedFailures(), 0);
  host.AddFault({kStreamSuiteName, kStreamSuiteVersion, 14, 1, kHostErrGeneric, true});
  Apply();
  Apply();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(host.InjectedFailures(), 2);
  host.ClearFaults();
  Apply();
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(host.InjectedFailures(), 2);
}

TEST_F(HostProbesTest, TheCallCountLatestCallsAndLogAgreeWhenTheLogIsKept) {
  host.ClearCalls();
  host.KeepCalls(true);
  Apply();
  hostsim::Call last;
  const std::vector<hostsim::Call>& all = host.Calls();
  ASSERT_EQ(host.CallCount(&last), all.size());
  EXPECT_EQ(last.detail, all.back().detail);
  const std::vector<hostsim::Call> recent = host.RecentCalls();
  ASSERT_EQ(recent.size(), std::min(all.size(), hostsim::Host::kRecentCalls));
  for (size_t i = 0; i < recent.size(); ++i)
    EXPECT_EQ(recent[i].detail, all[all.size() - recent.size() + i].detail) << "latest call " << i;
}

// An Apply may make millions of calls: unless asked, only their count and the latest few
// are kept, and a watcher sees each one.
TEST_F(HostProbesTest, CallsAreCountedNotLoggedUnlessAsked) {
  host.ClearCalls();
  size_t watched = 0;
  host.WatchCalls([&watched](const hostsim::Call&) { ++watched; });
  for (int i = 0; i < 20; ++i) Apply();
  host.WatchCalls(nullptr);
  hostsim::Call last;
  const size_t calls = host.CallCount(&last);
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_GT(calls, hostsim::Host::kRecentCalls);
  EXPECT_EQ(watched, calls);
  EXPECT_EQ(host.RecentCalls().size(), hostsim::Host::kRecentCalls);
  EXPECT_EQ(host.RecentCalls().back().detail, last.detail);
  Apply();
  EXPECT_EQ(watched, calls) << "a watcher taken away sees no more calls";
}

TEST_F(HostProbesTest, HostTimeGrowsOnlyWhileTheHostServesTheCalls) {
  double start = host.HostCallSeconds();
  EXPECT_GE(start, 0);
  host.Items();  // the host reading the dialog is no call of the plug-in's
  host.SetCurrentTime({5, 1});
  EXPECT_EQ(host.HostCallSeconds(), start);
  Apply();
  EXPECT_GT(host.HostCallSeconds(), start);
}

TEST_F(HostProbesTest, TheClockTimesEveryCallOnceAndPositionsSetAreCounted) {
  host.Type(210, "5");
  const size_t calls = host.CallCount();
  const int64_t frames = host.Clock().HostFrames();
  Apply();
  EXPECT_EQ(static_cast<size_t>(host.Clock().HostFrames() - frames), host.CallCount() - calls);
  EXPECT_EQ(host.ValuesSet(kStreamPosition), 1);
  // A refused value is not set.
  host.AddFault({kStreamSuiteName, kStreamSuiteVersion, 14, 1, kHostErrGeneric, true});
  Apply();
  EXPECT_EQ(host.ValuesSet(kStreamPosition), 1);
}

TEST_F(HostProbesTest, TheClockCostSplitsIntoTheTimedPartAndTheRest) {
  const double booked = host.HostCallSeconds();
  const hostsim::ClockCost cost = host.MeasureClockCost(1000);
  EXPECT_GT(cost.perCall, 0);
  EXPECT_GE(cost.inside, 0);
  EXPECT_LE(cost.inside, cost.perCall);
  EXPECT_GT(host.HostCallSeconds(), booked) << "the calibration's calls are booked like any other";
}

}  // namespace
