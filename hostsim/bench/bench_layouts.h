// The layouts the benchmark times, per tool: the dialog settings that choose each one.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hostsim {

// One user setting: an item id and what to give it (a check box or radio button takes
// "1", an edit the text to type).
using BenchStep = std::pair<int32_t, std::string>;

struct BenchLayout {
  std::string name;
  std::vector<BenchStep> steps;
  std::vector<std::pair<std::string, int32_t>> withheld;  // suites the host lacks
  bool repeatsOnly = false;  // differs from another layout only where layers are repeated
};

// Empty for a tool the benchmark does not know.
std::vector<BenchLayout> LayoutsOf(const std::string& tool);

}  // namespace hostsim
