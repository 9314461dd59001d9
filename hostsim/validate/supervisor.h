// The validation supervisor: it runs the cases in a worker process (this program again),
// reads what the worker tells (protocol.h), and prints one line per failure with the
// command that replays it, then one line per check. A worker that dies inside a case (a
// crash, an abort, the hang watchdog) fails that case; a new worker then carries on after
// it, so that one fault does not hide the rest.
#pragma once

#include "known_failures.h"
#include "validate_request.h"

namespace hostsim {

// The validate verb's exit status: 0 when every check passed, 1 when one failed.
int Supervise(const ValidateRequest& request, KnownFailures& known);

}  // namespace hostsim
