// The validation worker: runs the cases of the asked checks in this process and tells its
// supervisor about each one (protocol.h). A crash or abort inside the plug-in is told as
// the running case's failure before the process ends.
#pragma once

#include <string>
#include <vector>

#include "validation_settings.h"

namespace hostsim {

// As afterRound: the whole of afterCheck is skipped, its preparation included.
static constexpr int kWholeCheck = -1;

struct WorkerPlan {
  std::vector<std::string> checks;  // in the order to run them
  int onlyRound = 0;                // 0: every case
  int part = 1;                     // of parts: case N runs in part (N - 1) % parts + 1
  int parts = 1;
  std::string afterCheck;           // resume: skip everything up to this case
  int afterRound = 0;
};

int RunValidationWorker(const ValidationSettings& settings, const WorkerPlan& plan);

}  // namespace hostsim
