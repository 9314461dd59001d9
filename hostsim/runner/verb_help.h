// What `hostsim VERB --help` prints: the verb's options with what each means, and the
// statuses it returns. Each verb's parser reads its options from the same table.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

struct OptionHelp {
  std::string name;   // without the leading "--"
  std::string value;  // what it takes, as the usage spells it; empty for a switch
  std::string meaning;
  bool internal = false;  // passed by the runner to its own child processes only
};

struct StatusHelp {
  int status;
  std::string meaning;
};

struct VerbHelp {
  std::string purpose;
  std::vector<OptionHelp> options;
  std::vector<StatusHelp> statuses;
  std::vector<std::string> lists;  // further paragraphs, such as the names an option takes
};

// The options' names: the switches (no value) or the ones that take a value.
std::vector<std::string> OptionNames(const std::vector<OptionHelp>& options, bool switches);

std::string FormatHelp(const std::string& verb, const std::string& usage, const VerbHelp& help);

}  // namespace hostsim
