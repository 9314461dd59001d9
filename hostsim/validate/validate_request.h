// The validate verb's command line: what to validate and how.
#pragma once

#include <string>
#include <vector>

#include "validation_settings.h"
#include "validation_worker.h"

namespace hostsim {

struct ValidateRequest {
  ValidationSettings settings;
  WorkerPlan plan;  // the checks, and which of their cases
  std::string knownFailures;  // a file of failures to tell apart, or empty
  bool worker = false;
  bool trace = false;  // show each step of the cases
};

// False with a reason for a command line that does not make sense.
bool ParseValidateRequest(const std::vector<std::string>& args, ValidateRequest* request, std::string* error);

// The command line of a worker that runs the request's cases after `after` (CHECK:N, or
// CHECK:all for everything of that check; empty to run them all).
std::vector<std::string> WorkerArguments(const ValidateRequest& request, const std::string& after);

// The command that replays one case (round 0: the whole check).
std::string ReplayCommand(const ValidateRequest& request, const std::string& check, int round);

}  // namespace hostsim
