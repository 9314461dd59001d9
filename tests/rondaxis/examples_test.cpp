// Plays the Rondaxis example scenes of the demo, so that each keeps working: the scene
// parses, the host sees no misuse, and every layer ends up placed.
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "rondaxis_examples.h"
#include "scene.h"
#include "session.h"

namespace {

// The parameter is the path of one scene file.
class RondaxisExample : public ::testing::TestWithParam<const char*> {};

std::string ReadFile(const char* path) {
  // Binary mode hands the bytes to the parser unchanged. A file that cannot be opened yields an
  // empty string and no other sign of the failure.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST_P(RondaxisExample, PlaysCleanAndPlacesEveryLayer) {
  hostsim::Scene scene;
  std::string error;
  // Parsing and playing are asserted, not just expected, because the checks below read what they
  // fill in.
  ASSERT_TRUE(hostsim::ParseScene(ReadFile(GetParam()), &scene, &error)) << error;
  nlohmann::ordered_json result;
  ASSERT_TRUE(hostsim::PlayScene(scene, RONDAXIS_DLL, &result, &error)) << error;
  EXPECT_EQ(result["entry"], 0);
  EXPECT_TRUE(result["violations"].empty()) << result["violations"].dump();
  EXPECT_TRUE(result["warnings"].empty()) << result["warnings"].dump();
  // The size must be settled before element 0 is read. One entry means the whole run is undone in
  // a single step.
  ASSERT_EQ(result["undo"].size(), 1u);
  EXPECT_EQ(result["undo"][0]["name"], "Rondaxis");
  for (const auto& layer : result["layers"]) {
    // A layer still at the origin counts as not placed, so an example scene must not put a layer
    // exactly there.
    EXPECT_NE(layer["position"], nlohmann::ordered_json::array({0, 0, 0, 0})) << layer["name"];
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RondaxisExample, ::testing::ValuesIn(kRondaxisExamples),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ from each other. A path such as scenes/my-ring.json becomes
                           // my_ring. Without a separator find_last_of gives npos, and npos + 1
                           // wraps to 0, which keeps the whole name.
                           std::string name = info.param;
                           name = name.substr(name.find_last_of("/\\") + 1);
                           name = name.substr(0, name.size() - 5);  // .json
                           std::string id;
                           // The cast is needed because isalnum is undefined for negative values,
                           // which a plain char can have.
                           for (char c : name) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return id;
                         });
