// The layouts the benchmark times, per tool: the dialog settings that choose each one.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model.h"

namespace hostsim {

// One user setting: an item id and what to give it (a check box or radio button takes
// "1" or "0", an edit the text to type).
using BenchStep = std::pair<int32_t, std::string>;

// Which forms of the records a layout is timed in: selected layers, ten layers repeated.
enum class BenchForms { kBoth, kLayersOnly, kRepeatsOnly };

struct BenchLayout {
  std::string name;
  std::vector<BenchStep> steps;
  std::vector<std::pair<std::string, int32_t>> withheld;  // suites the host lacks
  BenchForms forms = BenchForms::kBoth;
  LayerType layerType = LayerType::kAV;  // of the selected layers
  int appliesBefore = 0;  // Applies run, untimed, before the one measured
};

// The tools the benchmark has layouts for, by their tool names.
std::vector<std::string> BenchedTools();

// Empty for a tool the benchmark does not know.
std::vector<BenchLayout> LayoutsOf(const std::string& tool);

}  // namespace hostsim
