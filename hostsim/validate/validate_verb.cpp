// The validate verb (the usage is in runner/main.cpp).
#include <cstdio>

#include "supervisor.h"
#include "validate_request.h"
#include "validation_worker.h"
#include "verbs.h"

namespace hostsim {

// One verb serves both roles: with --role worker the cases run in this process, otherwise
// Supervise takes the request.
int ValidateVerb(const std::vector<std::string>& args) {
  ValidateRequest request;
  std::string error;
  if (!ParseValidateRequest(args, &request, &error)) {
    std::fprintf(stderr, "hostsim validate: %s\n", error.c_str());
    return kExitBadInput;
  }
  // Branches off before the known failures are loaded, so that file is read only on the
  // supervising side.
  if (request.worker) return RunValidationWorker(request.settings, request.plan);
  KnownFailures known;
  if (!request.knownFailures.empty() && !known.Load(request.knownFailures, &error)) {
    std::fprintf(stderr, "hostsim validate: %s\n", error.c_str());
    return kExitBadInput;
  }
  return Supervise(request, known);
}

}  // namespace hostsim
