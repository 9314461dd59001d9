// What the validation asks of the simulated host beyond a scene's needs: suites withheld
// and offered again mid-session, faults dropped again, the count of injected failures,
// the call count a watchdog may read, and the time spent inside host operations.
#include <windows.h>

#include <string>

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

TEST_F(HostProbesTest, TheCallCountAndLastCallMatchTheJournal) {
  Apply();
  hostsim::Call last;
  ASSERT_EQ(host.CallCount(&last), host.Calls().size());
  EXPECT_EQ(last.detail, host.Calls().back().detail);
}

TEST_F(HostProbesTest, CallsNotKeptAreStillCounted) {
  host.ClearCalls();
  host.KeepCalls(false);
  Apply();
  hostsim::Call last;
  EXPECT_TRUE(host.Calls().empty());
  EXPECT_GT(host.CallCount(&last), 0u);
  EXPECT_FALSE(last.detail.empty());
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

}  // namespace
