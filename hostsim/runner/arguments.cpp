// Command-line and file helpers shared by the verbs.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "verbs.h"

namespace hostsim {

// Options may stand anywhere among the positional arguments; both lists keep the order given,
// repeats included. On failure they hold what was read before the bad argument.
bool SplitArguments(const std::vector<std::string>& args, const std::vector<std::string>& known,
                    std::vector<std::pair<std::string, std::string>>* options, std::vector<std::string>* positional,
                    std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      positional->push_back(arg);
      continue;
    }
    size_t equals = arg.find('=');
    // With --out=a=b the name is out and the value a=b, as only the first equals sign splits.
    std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      *error = "unknown option " + arg;
      return false;
    }
    if (equals != std::string::npos) {
      options->push_back({name, arg.substr(equals + 1)});
    } else if (i + 1 < args.size()) {
      // The next argument is the value even when it begins with two dashes; ++i keeps the loop
      // from reading it again.
      options->push_back({name, args[++i]});
    } else {
      *error = "option --" + name + " needs a value";
      return false;
    }
  }
  return true;
}

bool ReadFile(const std::string& path, std::string* text, std::string* error) {
  // Binary mode keeps the file's line ends as they are.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  *text = content.str();
  return true;
}

}  // namespace hostsim
