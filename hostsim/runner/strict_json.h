// A JSON document read strictly: every number fits a double and no object gives a key
// twice. A parser that took the last of two keys, or turned 1e309 into infinity, would
// play a scene other than the one written. Every error names its JSON pointer.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace hostsim {

struct StrictJson {
  nlohmann::json root;
  // The text of every non-integer number, by JSON pointer, so that a value can be typed
  // into a dialog exactly as the document spells it.
  std::map<std::string, std::string> floatSpellings;
};

// False with "<pointer>: <reason>" ("/project/layers/0/position/1: the number 1e309 ...").
bool ParseStrictJson(const std::string& text, StrictJson* document, std::string* error);

// One key as a JSON pointer token: "~" becomes "~0" and "/" becomes "~1".
std::string PointerToken(const std::string& key);

}  // namespace hostsim
