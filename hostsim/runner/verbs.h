// The runner's verbs: hostsim <verb> [options] [files].
#pragma once

#include <string>
#include <vector>

#include "verb_help.h"

namespace hostsim {

// Exit statuses shared by every verb; the usage text tells users what each means.
enum : int {
  kExitDone = 0,
  kExitChecksFailed = 1,  // validate: at least one check failed
  kExitBadInput = 2,      // unreadable or invalid input, or a plug-in that cannot be loaded
  kExitCrashed = 3,       // the process crashed (in practice inside the plug-in)
  kExitInternal = 4,      // the harness or the platform failed: not the plug-in's doing
};

struct Verb {
  const char* name;
  const char* usage;  // the arguments after the verb
  int (*run)(const std::vector<std::string>& args);
  VerbHelp (*help)();
};

// Plays one scene and prints the result document.
int RunVerb(const std::vector<std::string>& args);
VerbHelp RunHelp();

// The named checks of a plug-in under stress, fuzzing and faults.
int ValidateVerb(const std::vector<std::string>& args);
VerbHelp ValidateHelp();

// What one Apply costs per tool, layout and number of records.
int BenchVerb(const std::vector<std::string>& args);
VerbHelp BenchHelp();

// Reads --name VALUE or --name=VALUE options; the rest are positional. False with a
// reason for an option not in `known` or one without a value.
bool SplitArguments(const std::vector<std::string>& args, const std::vector<std::string>& known,
                    std::vector<std::pair<std::string, std::string>>* options, std::vector<std::string>* positional,
                    std::string* error);

bool ReadFile(const std::string& path, std::string* text, std::string* error);

}  // namespace hostsim
