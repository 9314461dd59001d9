#include "run_options.h"

#include <algorithm>

#include "verbs.h"

namespace hostsim {

bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* options, std::string* error) {
  // --summary is the one option without a value.
  std::vector<std::string> rest;
  for (const std::string& arg : args) {
    if (arg == "--summary") options->summary = true;
    else rest.push_back(arg);
  }
  std::vector<std::pair<std::string, std::string>> named;
  std::vector<std::string> files;
  if (!SplitArguments(rest, {"plugin", "result", "pictures"}, &named, &files, error)) return false;
  int plugins = 0;
  for (const auto& [name, value] : named) {
    std::string* target = name == "plugin" ? &options->plugin
                          : name == "result" ? &options->resultFile
                                             : &options->picturesFolder;
    if (name == "plugin") ++plugins;
    if (name != "plugin" && !target->empty()) {
      *error = "--" + name + " is given twice";
      return false;
    }
    if (value.empty()) {
      *error = "option --" + name + " needs a value";
      return false;
    }
    *target = value;
  }
  if (plugins != 1 || files.size() != 1) {
    *error = "give one --plugin PATH and one SCENE.json";
    return false;
  }
  options->scene = files[0];
  return true;
}

}  // namespace hostsim
