// A user who sets the dialog at random: texts within and beyond the edits' limits (garbage,
// empty, huge, negative, nan and inf), check boxes and radio buttons clicked at random,
// popup entries picked at random. Only what is shown and enabled is touched, as a user
// would; the Apply button is left to the caller.
#pragma once

#include <string>

#include "host.h"
#include "round_random.h"

namespace hostsim {

// The most repeats the repeat count edit is given: the edit allows 10000, far beyond what
// keeps a round short.
constexpr int kMaxFuzzRepeats = 20;

// One pass over the dialog's items in random order, each touched with the given chance.
void FuzzDialog(Host& host, RoundRandom& random, double chance);

// A text for an edit; the repeat count edit gets values that read as at most 20 repeats.
std::string FuzzText(RoundRandom& random, bool repeat_count);

}  // namespace hostsim
