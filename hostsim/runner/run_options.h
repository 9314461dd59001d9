// The command line of `hostsim run --plugin DLL SCENE [--result FILE] [--pictures DIR]
// [--summary]`.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

struct RunOptions {
  std::string plugin;
  std::string scene;
  std::string resultFile;   // empty: the result goes to standard output, unless summary
  std::string picturesFolder;  // empty: no pictures
  bool summary = false;     // standard output shows the summary, not the result
};

// False with a one-line reason.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions* options, std::string* error);

}  // namespace hostsim
