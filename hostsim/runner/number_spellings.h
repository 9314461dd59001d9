// The text of every non-integer number in a JSON document, by JSON pointer, so that a
// value can be typed into a dialog exactly as the scene spells it.
#pragma once

#include <map>
#include <string>

namespace hostsim {

// Empty for a document that does not parse (the caller's own parse reports why).
std::map<std::string, std::string> FloatSpellings(const std::string& text);

}  // namespace hostsim
