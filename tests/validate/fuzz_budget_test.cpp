// The fuzz keeps each Apply within a budget of work, because copies made by command list
// the composition once per copy: a user who selects many layers and asks for many repeats
// keeps only the first selected layers that fit, and the Apply that follows makes about as
// many host calls as the budget says, whatever was selected.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beside_test.h"
#include "common_items.h"
#include "fuzz_budget.h"
#include "fuzz_project.h"
#include "host.h"
#include "hostapi.h"

namespace {

using hostsim::Host;

struct BudgetCase {
  const char* what;
  bool byCommand;
  int layers;
  const char* repeats;  // typed into the repeat count; null: Repeat Layers left off
  size_t kept;          // of every layer selected
};

void PrintTo(const BudgetCase& c, std::ostream* out) { *out << c.what; }

class FuzzBudgetTest : public testing::TestWithParam<BudgetCase> {};

TEST_P(FuzzBudgetTest, AnApplyKeptWithinTheBudgetMakesTheCopiesAndCallsItAllows) {
  const BudgetCase& c = GetParam();
  const hostsim::ApplyBudget budget;
  Host host;
  host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  if (c.byCommand) host.Withhold(kLayerSuiteName, kLayerSuiteVersion10);
  std::vector<LayerHandle> all;
  for (int i = 0; i < c.layers; ++i) all.push_back(host.AddLayer({"L" + std::to_string(i), hostsim::LayerType::kAV, true, 100, 100}));
  host.SetSelection(all);
  std::string error;
  ASSERT_TRUE(host.Load(BesideTest("Hoopspread.dll"), &error)) << error;
  host.RunEntry();
  host.PickCommand();
  host.RunIdle();
  if (c.repeats) {
    ASSERT_TRUE(host.SetChecked(hostsim::items::kRepeatLayers, true));
    ASSERT_TRUE(host.Type(hostsim::items::kRepeatCount, c.repeats));
  }

  hostsim::KeepApplyWithinBudget(host, budget, c.byCommand);
  const std::vector<LayerHandle> kept = host.Selection();
  EXPECT_EQ(kept.size(), c.kept);
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), all.begin())) << "the first selected layers are kept";
  host.RunIdle();
  const size_t before = host.CallCount();
  ASSERT_TRUE(host.Click(hostsim::items::kApply));
  const size_t calls = host.CallCount() - before;
  const int64_t repeats = c.repeats ? std::stoll(c.repeats) : 0;
  const int64_t copies = static_cast<int64_t>(c.kept) * repeats;
  EXPECT_EQ(static_cast<int64_t>(host.Layers().size()), c.layers + copies);
  // Each copy by command lists the composition twice, as it is then; every record costs a
  // few dozen calls more.
  const int64_t listed = c.byCommand ? 2 * copies * c.layers + copies * copies : 0;
  EXPECT_LE(static_cast<int64_t>(calls), listed + 100 * (static_cast<int64_t>(c.kept) + copies)) << calls;
  EXPECT_LE(listed, 2 * budget.recordsTimesLayers);
  host.RunDeath();
  host.Unload();
  EXPECT_TRUE(host.Violations().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Budget, FuzzBudgetTest,
    testing::Values(BudgetCase{"copies_by_command_beyond_the_budget", true, 300, "12", 71},
                    BudgetCase{"copies_by_command_within_the_budget", true, 20, "12", 20},
                    BudgetCase{"copies_by_the_layer_suite_beyond_the_records", false, 300, "12", 153},
                    BudgetCase{"no_repeats_beyond_the_records", false, 2500, nullptr, 2000}),
    [](const testing::TestParamInfo<BudgetCase>& info) { return info.param.what; });

TEST(FuzzBudgetTest, TheRoundsDescriptionStatesTheBudget) {
  hostsim::FuzzProject project;
  EXPECT_NE(hostsim::Describe(project).find(", each Apply at most 2000 records"), std::string::npos);
  EXPECT_EQ(hostsim::Describe(project).find("by command"), std::string::npos);
  project.withheld.push_back({kLayerSuiteName, kLayerSuiteVersion10});
  EXPECT_NE(hostsim::Describe(project).find(", without AEGP Layer Suite 10, each Apply at most 2000 records and "
                                            "1000000 copies x layers by command"),
            std::string::npos)
      << hostsim::Describe(project);
}

}  // namespace
