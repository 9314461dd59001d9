// One bench case in a process of its own (this program with --role case): started again
// when the system would not start it, and how it ended, in words.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench_case.h"
#include "child_process.h"

namespace hostsim {

// RunSelf unless a test stands in.
using CaseStart = ProcessStart;
constexpr int kCaseStartAttempts = kStartAttempts;

enum class CaseEnd {
  kMeasured,      // its numbers came
  kTimedOut,      // the Apply ran past the limit: a reading, not a failure
  kCrashed,       // the process crashed while it ran the case
  kFailed,        // it ran and ended without numbers
  kNeverStarted,  // not once in kCaseStartAttempts tries
};

struct CaseOutcome {
  CaseEnd end = CaseEnd::kFailed;
  BenchResult result;  // with the reason in result.problem unless measured
};

// Each refused start is told on standard error with its reason, and tried again.
CaseOutcome RunCaseProcess(const std::vector<std::string>& args, double limitSeconds, const CaseStart& start);

}  // namespace hostsim
