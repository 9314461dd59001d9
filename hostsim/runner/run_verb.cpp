// The run verb: plays one scene and prints its result (the usage is in main.cpp).
#include <cstdio>

#include "pretty_json.h"
#include "scene.h"
#include "session.h"
#include "verbs.h"

namespace hostsim {

int RunVerb(const std::vector<std::string>& args) {
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> files;
  std::string error;
  if (!SplitArguments(args, {"plugin"}, &options, &files, &error)) {
    std::fprintf(stderr, "hostsim run: %s\n", error.c_str());
    return kExitBadInput;
  }
  if (options.size() != 1 || files.size() != 1) {
    std::fprintf(stderr, "hostsim run: give one --plugin PATH and one SCENE.json\n");
    return kExitBadInput;
  }
  const std::string& plugin = options[0].second;
  const std::string& scene_path = files[0];
  std::string text;
  Scene scene;
  if (!ReadFile(scene_path, &text, &error) || !ParseScene(text, &scene, &error)) {
    std::fprintf(stderr, "hostsim run: %s: %s\n", scene_path.c_str(), error.c_str());
    return kExitBadInput;
  }
  nlohmann::ordered_json result;
  if (!PlayScene(scene, plugin, &result, &error)) {
    std::fprintf(stderr, "hostsim run: %s\n", error.c_str());
    return kExitBadInput;
  }
  std::string out = PrettyJson(result);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return kExitDone;
}

}  // namespace hostsim
