// The run verb: plays one scene and writes its result, summary and pictures (the usage is in
// main.cpp).
#include <cstdio>
#include <fstream>
#include <optional>

#include "pretty_json.h"
#include "run_options.h"
#include "run_summary.h"
#include "scene.h"
#include "session.h"
#include "session_pictures.h"
#include "verbs.h"

namespace hostsim {

namespace {

bool WriteText(const std::string& path, const std::string& text, std::string* error) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (out) return true;
  *error = "cannot write " + path;
  return false;
}

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

int RunVerb(const std::vector<std::string>& args) {
  RunOptions options;
  std::string error;
  if (!ParseRunOptions(args, &options, &error)) {
    std::fprintf(stderr, "hostsim run: %s\n", error.c_str());
    return kExitBadInput;
  }
  std::string text;
  Scene scene;
  if (!ReadFile(options.scene, &text, &error) || !ParseScene(text, &scene, &error)) {
    std::fprintf(stderr, "hostsim run: %s: %s\n", options.scene.c_str(), error.c_str());
    return kExitBadInput;
  }
  std::optional<SessionPictures> pictures;
  if (!options.picturesFolder.empty()) pictures.emplace(scene.width, scene.height);
  nlohmann::ordered_json result;
  if (!PlayScene(scene, options.plugin, &result, &error, pictures ? &*pictures : nullptr)) {
    std::fprintf(stderr, "hostsim run: %s\n", error.c_str());
    return kExitBadInput;
  }
  for (const auto& warning : result["warnings"])
    std::fprintf(stderr, "hostsim run: warning: %s\n", warning.get<std::string>().c_str());
  std::vector<std::string> picture_warnings;
  if (pictures && !pictures->Write(options.picturesFolder, &error, &picture_warnings)) {
    std::fprintf(stderr, "hostsim run: %s\n", error.c_str());
    return kExitBadInput;
  }
  for (const std::string& warning : picture_warnings)
    std::fprintf(stderr, "hostsim run: warning: %s\n", warning.c_str());
  const std::string document = PrettyJson(result);
  if (!options.resultFile.empty()) {
    if (!WriteText(options.resultFile, document, &error)) {
      std::fprintf(stderr, "hostsim run: %s\n", error.c_str());
      return kExitBadInput;
    }
  } else if (!options.summary) {
    Print(document);
  }
  if (options.summary) Print(RunSummary(scene, result));
  return kExitDone;
}

}  // namespace hostsim
