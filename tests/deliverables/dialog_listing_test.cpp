// Every deliverable's dialog as the result lists it: every item, those with id 0 too, in
// creation order with its rectangle; and no item but a frame covers another.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beside_test.h"
#include "deliverables.h"
#include "scene.h"
#include "session.h"

namespace {

using nlohmann::ordered_json;

class DeliverableDialog : public ::testing::TestWithParam<const char*> {};

// Plays a scene of one AV layer with no Apply, so the result holds the dialog as it opened. The
// checks are EXPECT, because an ASSERT cannot return from a function that gives back a value.
ordered_json Listing(const char* deliverable) {
  hostsim::Scene scene;
  std::string error;
  EXPECT_TRUE(hostsim::ParseScene(R"({"format": 1, "project": {"layers": [
      {"name": "A", "type": "av", "source": [320, 240]}]}, "apply": 0})",
                                  &scene, &error))
      << error;
  ordered_json result;
  EXPECT_TRUE(hostsim::PlayScene(scene, BesideTest(std::string(deliverable) + ".dll"), &result, &error)) << error;
  return result["dialog"]["items"];
}

struct Rect {
  int x, y, w, h;
};

Rect RectOf(const ordered_json& item) { return {item["rect"][0], item["rect"][1], item["rect"][2], item["rect"][3]}; }

bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons let items touch: x 0 with width 10 ends at 10, and an item starting at x 10
  // does not overlap it.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const ordered_json& item) {
  return std::to_string(item["id"].get<int>()) + " " + item["kind"].get<std::string>() + " \"" +
         item["text"].get<std::string>() + "\" " + item["rect"].dump();
}

// The first two items each tool's dialog table creates.
struct FirstItems {
  const char* deliverable;
  int first;
  const char* firstText;
  int second;
};
const FirstItems kFirstItems[] = {
    {"Rondaxis", 209, "Bounding Box", 215},
    {"Apexfold", 3, "Apply", 272},
    {"Hoopspread", 3, "Apply", 272},
};

TEST_P(DeliverableDialog, ListsEveryItemInCreationOrder) {
  ordered_json items = Listing(GetParam());
  // Only the row whose name equals the parameter is checked; a deliverable with no row here goes
  // straight on to the general checks below.
  for (const FirstItems& expected : kFirstItems) {
    if (std::string(expected.deliverable) != GetParam()) continue;
    // Stops the test before items[0] and items[1] are read from a list too short to hold them.
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0]["id"], expected.first) << Describe(items[0]);
    EXPECT_EQ(items[0]["text"], expected.firstText) << Describe(items[0]);
    EXPECT_EQ(items[1]["id"], expected.second) << Describe(items[1]);
  }
  ASSERT_GT(items.size(), 30u);
  size_t unnamed = 0;
  for (const auto& item : items) {
    // The comparison adds 1 for an item with id 0 and 0 otherwise.
    unnamed += item["id"] == 0;
    // Four numbers must be there before indices 2 and 3, the width and height, are read.
    ASSERT_EQ(item["rect"].size(), 4u) << Describe(item);
    EXPECT_GT(item["rect"][2].get<int>(), 0) << Describe(item);
    EXPECT_GT(item["rect"][3].get<int>(), 0) << Describe(item);
  }
  EXPECT_GT(unnamed, 0u) << "labels and frames without an id are listed too";
  // The toolkit adds the version label after the tool's own items.
  EXPECT_EQ(items.back()["id"], 530) << Describe(items.back());
}

TEST_P(DeliverableDialog, NoItemButAFrameCoversAnother) {
  ordered_json items = Listing(GetParam());
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]["kind"] == "frame") continue;
    // Overlap gives the same answer either way round, so starting at i + 1 tests each pair once
    // and never an item against itself.
    for (size_t j = i + 1; j < items.size(); ++j) {
      if (items[j]["kind"] == "frame") continue;
      EXPECT_FALSE(Overlap(RectOf(items[i]), RectOf(items[j]))) << Describe(items[i]) << "\n  and " << Describe(items[j]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, DeliverableDialog, ::testing::ValuesIn(kDeliverables),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
