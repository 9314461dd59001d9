// Whole host sessions of the test tool played as scenes: entry, menu, dialog, Apply
// clicks, death and unload, read back from the result document.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "beside_test.h"
#include "scene.h"
#include "session.h"

namespace {

using nlohmann::ordered_json;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A scene that fails
// to parse is therefore still played, and the caller gets whatever result there is.
ordered_json Play(const std::string& sceneText, const char* plugin = "core_test_tool.dll") {
  hostsim::Scene scene;
  std::string error;
  EXPECT_TRUE(hostsim::ParseScene(sceneText, &scene, &error)) << error;
  ordered_json result;
  EXPECT_TRUE(hostsim::PlayScene(scene, BesideTest(plugin), &result, &error)) << error;
  return result;
}

// The layer names in the order the tool placed them (Position x, 100 per place).
std::vector<std::string> PlacedNames(const ordered_json& result) {
  std::vector<std::pair<double, std::string>> placed;
  for (const ordered_json& layer : result["layers"]) {
    placed.push_back({layer["position"][0].get<double>(), layer["name"].get<std::string>()});
  }
  // Pairs sort by position first, and the name decides only between equal positions.
  std::sort(placed.begin(), placed.end());
  std::vector<std::string> names;
  for (const auto& entry : placed) names.push_back(entry.second);
  return names;
}

// Expects one undo group per Apply, each closed and holding at least one change. The ASSERT on the
// count leaves this helper only, so the calling test carries on after it fails.
void ExpectCleanSession(const ordered_json& result, size_t applies) {
  EXPECT_EQ(result["entry"], 0);
  EXPECT_TRUE(result["reports"].empty());
  EXPECT_EQ(result["menu"]["text"], "Testaxis");
  EXPECT_TRUE(result["violations"].empty()) << result["violations"].dump();
  EXPECT_TRUE(result["warnings"].empty()) << result["warnings"].dump();
  ASSERT_EQ(result["undo"].size(), applies);
  for (const ordered_json& group : result["undo"]) {
    EXPECT_EQ(group["name"], "Testaxis");
    EXPECT_TRUE(group["ended"].get<bool>());
    EXPECT_GT(group["changes"].get<int>(), 0);
  }
}

// A fragment, not a whole document: it is spliced into the composition object, and the text that
// follows it in each scene must close that object.
const char kFiveLayers[] = R"("layers": [
      {"name": "L0", "type": "av", "source": [640, 480]},
      {"name": "L1", "type": "av", "source": [640, 480]},
      {"name": "L2", "type": "text"},
      {"name": "L3", "type": "shape"},
      {"name": "L4", "type": "av", "source": [320, 240]}
    ])";

// The order depends on the seed, so this scene needs the tool with the fixed clock. The layers are
// read after the second Apply, which starts from the same seed as the first.
TEST(SceneSession, DockedSessionShufflesTheReversedLayersByTheClock) {
  const ordered_json result = Play(std::string(R"({"format": 1, "host": {"panels": true},
    "project": {"composition": {"width": 1920, "height": 1080, "time": [0, 1]}, )") +
                                       kFiveLayers + R"(},
    "dialog": [[522, 0], [520, 1], [521, 1]], "apply": 2})",
                                   "core_fixed_clock_tool.dll");  // every Apply seeds with 20240101
  ExpectCleanSession(result, 2);
  EXPECT_EQ(PlacedNames(result), (std::vector<std::string>{"L2", "L0", "L4", "L1", "L3"}));
}

// The composition time is given as value and scale, so [3, 1] must come back unchanged as the time
// of each Position key.
TEST(SceneSession, FloatingSessionKeysAndRepeats) {
  const ordered_json result = Play(std::string(R"({"format": 1,
    "project": {"composition": {"width": 1920, "height": 1080, "time": [3, 1]}, )") +
                                   kFiveLayers + R"(},
    "dialog": [[528, 1], [529, 2], [524, 1]], "apply": 1})");
  ExpectCleanSession(result, 1);
  EXPECT_TRUE(result["dialog"]["visible"].get<bool>());
  EXPECT_TRUE(result["menu"]["checked"].get<bool>());
  // Five originals plus two copies of each: 5 + 5 * 2 = 15.
  ASSERT_EQ(result["layers"].size(), 15u);
  for (const ordered_json& layer : result["layers"]) {
    ASSERT_EQ(layer["keys"]["position"].size(), 1u) << layer["name"];
    EXPECT_EQ(layer["keys"]["position"][0]["time"], ordered_json::array({3, 1}));
    EXPECT_TRUE(layer["keys"]["scale"].empty());
    // Half of the 1920 width is 960, and places count up from 0, so no layer can lie to the left
    // of that.
    EXPECT_GE(layer["position"][0].get<double>(), 960) << "the comp centre is added";
  }
}

}  // namespace
