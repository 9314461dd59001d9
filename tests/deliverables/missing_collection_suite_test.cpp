// Every deliverable, floating and docked, in a host that does not offer the Collection
// suite: no hook that reads the selection leaves a collection behind, since nothing could
// dispose of one, and the idle and update-menu hooks answer the missing suite.
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "deliverables.h"
#include "plugin_session.h"

namespace {

class MissingCollectionSuiteTest : public PluginSession,
                                   public testing::WithParamInterface<std::tuple<const char*, bool>> {
 protected:
  MissingCollectionSuiteTest() : PluginSession(std::string(std::get<0>(GetParam())) + ".dll") {}
  bool Docked() const { return std::get<1>(GetParam()); }
};

TEST_P(MissingCollectionSuiteTest, HooksMakeNoCollectionThatCannotBeDisposed) {
  host.AddLayer(AvLayer("A", 100, 100));
  host.Withhold(kCollectionSuiteName, kCollectionSuiteVersion);
  ASSERT_NO_FATAL_FAILURE(Start(Docked()));
  bool picked = false;
  // Docked, the command opens the panel, whose create-panel hook reads the selection too.
  host.PickCommand(&picked);
  ASSERT_TRUE(picked);
  EXPECT_EQ(host.PanelOpen(), Docked());
  EXPECT_EQ(host.OpenCollections(), 0u) << "after the command hook";
  EXPECT_EQ(host.RunIdle(), kHostErrMissingSuite);
  EXPECT_EQ(host.OpenCollections(), 0u) << "after the idle hook";
  EXPECT_EQ(host.RunUpdateMenu(), kHostErrMissingSuite);
  EXPECT_EQ(host.OpenCollections(), 0u) << "after the update-menu hook";
  // TearDown runs the death hook and the unload and finds no violation, no leak among them.
}

TEST_P(MissingCollectionSuiteTest, SuiteOfferedAgainBringsTheDialogInStep) {
  host.AddLayer(AvLayer("A", 100, 100));
  host.Withhold(kCollectionSuiteName, kCollectionSuiteVersion);
  ASSERT_NO_FATAL_FAILURE(Start(Docked()));
  host.PickCommand();
  host.Offer(kCollectionSuiteName, kCollectionSuiteVersion);
  EXPECT_EQ(host.RunIdle(), kHostNoError);
  EXPECT_EQ(host.OpenCollections(), 1u) << "the dialog keeps the selection it read";
  EXPECT_TRUE(Enabled(kItemApply));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, MissingCollectionSuiteTest,
                         testing::Combine(testing::ValuesIn(kDeliverables), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<const char*, bool>>& info) {
                           return std::string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Docked" : "Floating");
                         });

}  // namespace
