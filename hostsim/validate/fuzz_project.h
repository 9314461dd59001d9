// A random composition for one fuzz round: 0 to 50 layers of every kind, with mirrored
// and zero scales, zero-size sources, cameras and lights, a random selection, and a host
// that may lack one of the suites the plug-in can do without.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fuzz_budget.h"
#include "host.h"
#include "round_random.h"

namespace hostsim {

struct FuzzProject {
  bool panel = false;
  std::vector<std::pair<std::string, int32_t>> withheld;
  ActiveItem active = ActiveItem::kComposition;
  int32_t width = 1920;
  int32_t height = 1080;
  HostTime time{0, 1};
  std::vector<LayerSpec> layers;
  std::vector<size_t> selectionOrder;  // indexes into layers
};

FuzzProject MakeFuzzProject(RoundRandom& random);
// Without the layer suite that duplicates a layer the plug-in copies layers by command.
bool CopiesByCommand(const FuzzProject& project);
// The round's description line: the project and the budget of its Applies.
std::string Describe(const FuzzProject& project);
// Withholds the suites and builds the composition (before the plug-in is loaded).
void BuildFuzzProject(const FuzzProject& project, Host& host);
// The user selects a random subset of the composition's layers.
void ReselectAtRandom(Host& host, RoundRandom& random);

}  // namespace hostsim
