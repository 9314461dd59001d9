// The runner's verbs: hostsim <verb> [options] [files].
#pragma once

#include <string>
#include <vector>

namespace hostsim {

// Exit statuses shared by every verb.
enum : int {
  kExitDone = 0,       // the job ran, whatever the plug-in did
  kExitInternal = 1,   // the runner itself failed
  kExitBadInput = 2,   // unreadable or invalid input, or a plug-in that cannot be loaded
  kExitCrashed = 3,    // the process crashed (inside the plug-in)
};

struct Verb {
  const char* name;
  const char* usage;  // the arguments after the verb
  int (*run)(const std::vector<std::string>& args);
};

// `run --plugin PATH SCENE.json`: plays the scene and prints the result document.
int RunVerb(const std::vector<std::string>& args);

// Reads --name VALUE or --name=VALUE options; the rest are positional. False with a
// reason for an option not in `known` or one without a value.
bool SplitArguments(const std::vector<std::string>& args, const std::vector<std::string>& known,
                    std::vector<std::pair<std::string, std::string>>* options, std::vector<std::string>* positional,
                    std::string* error);

bool ReadFile(const std::string& path, std::string* text, std::string* error);

}  // namespace hostsim
