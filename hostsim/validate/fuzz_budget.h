// What one Apply of a fuzz round may be asked to do. Copies made by command list the
// composition once per copy, as the host prescribes, and a user who selects every layer
// after Applies that made copies multiplies them: unbounded, a round of three Applies can
// ask for a thousand million host calls. Before each Apply the fuzz user keeps the
// selection within the budget, so that every round's work is bounded.
#pragma once

#include <cstdint>
#include <string>

#include "host.h"

namespace hostsim {

struct ApplyBudget {
  int64_t records = 2000;                 // the selected layers with their repeats
  int64_t recordsTimesLayers = 1000000;   // by command: the copies times the composition's layers
};

constexpr ApplyBudget kFuzzApplyBudget;

// For the round's description line: what the budget holds the round's Applies to.
std::string DescribeBudget(const ApplyBudget& budget, bool copies_by_command);

// The user keeps only as many of the selected layers (the first ones, in selection order)
// as the dialog's Repeat Layers setting lets the next Apply take within the budget.
void KeepApplyWithinBudget(Host& host, const ApplyBudget& budget, bool copies_by_command);

}  // namespace hostsim
