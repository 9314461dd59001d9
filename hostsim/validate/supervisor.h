// The validation supervisor: it runs the cases in a worker process (this program again),
// reads what the worker tells (protocol.h), and prints one line per failure with the
// command that replays it, then one line per check. A worker that dies inside a case (a
// crash, an abort, the hang watchdog) fails that case; a new worker then carries on after
// it, so that one fault does not hide the rest.
//
// Wine under heavy load now and then does not start a process, or starts one that ends at
// once having printed nothing. Such a worker ran no case: it is started again, a few
// times, each reason told; one that never starts is a failure of the platform, not of a
// check.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "child_process.h"
#include "known_failures.h"
#include "validate_request.h"

namespace hostsim {

// How the supervisor runs one worker process: RunSelf, or a stand-in.
using WorkerStart = ProcessStart;
constexpr int kWorkerStartAttempts = kStartAttempts;

// The validate verb's exit status: 0 when every check passed, 1 when one failed, 2 when the
// plug-in cannot be loaded at all, 4 when a worker never started or ended inside a case
// with a status that no crash gives.
int Supervise(const ValidateRequest& request, KnownFailures& known, const WorkerStart& start = RunSelf);

}  // namespace hostsim
