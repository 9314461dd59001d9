// The run verb: plays one scene and writes its result, summary and pictures (the usage is in
// main.cpp).
#include <cstdio>
#include <optional>

#include "output_file.h"
#include "pretty_json.h"
#include "run_options.h"
#include "run_summary.h"
#include "scene.h"
#include "session.h"
#include "session_pictures.h"
#include "verbs.h"

namespace hostsim {

namespace {

// Every output is tried, so that one that fails (a full disk under the pictures) costs no
// other; each failure is one line on standard error.
class Outputs {
 public:
  void Note(bool written, const std::string& error) {
    if (written) return;
    std::fprintf(stderr, "hostsim run: %s\n", error.c_str());
    failed_ = true;
  }
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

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
  Outputs outputs;
  const std::string document = PrettyJson(result);
  if (!options.resultFile.empty())
    outputs.Note(WriteOutputFile("the result", options.resultFile, document, &error), error);
  else if (!options.summary)
    outputs.Note(WriteStandardOutput("the result", document, &error), error);
  if (options.summary) outputs.Note(WriteStandardOutput("the summary", RunSummary(scene, result), &error), error);
  if (pictures) {
    std::vector<std::string> errors, warnings;
    pictures->Write(options.picturesFolder, &errors, &warnings);
    for (const std::string& w : warnings) std::fprintf(stderr, "hostsim run: warning: %s\n", w.c_str());
    for (const std::string& e : errors) outputs.Note(false, e);
  }
  return outputs.failed() ? kExitBadInput : kExitDone;
}

}  // namespace hostsim
