// Plays the example scenes of the demo with their deliverables, so that each keeps working:
// the scene parses, its layers hang from the centre of their source as a host makes new
// layers, the host sees no misuse, every Apply makes one undo group named for the tool, and
// every layer ends up placed.
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "beside_test.h"
#include "deliverables.h"
#include "example_test_name.h"
#include "scene.h"
#include "session.h"

namespace {

class DeliverableExample : public ::testing::TestWithParam<ExampleScene> {};

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST_P(DeliverableExample, PlaysCleanAndPlacesEveryLayer) {
  const ExampleScene& example = GetParam();
  hostsim::Scene scene;
  std::string error;
  ASSERT_TRUE(hostsim::ParseScene(ReadFile(example.path), &scene, &error)) << error;
  for (const hostsim::LayerSpec& layer : scene.layers) {
    if (layer.type != hostsim::LayerType::kAV) continue;
    const hostsim::Vec4 centre{layer.sourceWidth / 2.0, layer.sourceHeight / 2.0, 0, 0};
    EXPECT_EQ(layer.anchor, centre) << layer.name << ": its Anchor Point is not the centre of its source";
  }
  nlohmann::ordered_json result;
  const std::string dll = BesideTest(std::string(example.deliverable) + ".dll");
  ASSERT_TRUE(hostsim::PlayScene(scene, dll, &result, &error)) << error;
  EXPECT_EQ(result["entry"], 0);
  EXPECT_TRUE(result["violations"].empty()) << result["violations"].dump();
  EXPECT_TRUE(result["warnings"].empty()) << result["warnings"].dump();
  ASSERT_EQ(result["undo"].size(), static_cast<size_t>(scene.apply));
  for (const auto& group : result["undo"]) EXPECT_EQ(group["name"], example.deliverable);
  for (const auto& layer : result["layers"]) {
    EXPECT_NE(layer["position"], nlohmann::ordered_json::array({0, 0, 0, 0})) << layer["name"];
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DeliverableExample, ::testing::ValuesIn(kExampleScenes), ExampleTestName);
