/*
 * Runs one benchmark case through the given start function and turns the lines it prints and its
 * exit status into an outcome. A case is started again only if it never ran: once its first line
 * or a result has been seen, the outcome stands, so crashes and timeouts are not repeated.
 */
#include "case_process.h"

#include <windows.h>

#include <cstdio>

#include "verbs.h"
#include "watchdog.h"

namespace hostsim {

namespace {

bool IsCrash(long status) {
  const unsigned long code = static_cast<unsigned long>(status);
  // Windows error exceptions end a process with codes from 0xC0000000 up, such as 0xC0000005 for
  // an access violation. An exit status of -1 reads as 0xFFFFFFFF and is left out.
  return status == kExitCrashed || (code >= 0xC0000000ul && code != 0xFFFFFFFFul);
}

std::string StatusText(long status) {
  char text[64];
  const unsigned long code = static_cast<unsigned long>(status);
  if (code >= 0xC0000000ul) std::snprintf(text, sizeof text, "exception 0x%08lx", code);
  else std::snprintf(text, sizeof text, "exit status %ld", status);
  return text;
}

// One start: the outcome, or false with the reason when the case never ran.
bool TryCase(const std::vector<std::string>& args, double limitSeconds, const CaseStart& start, CaseOutcome* outcome,
             std::string* whyNot) {
  bool started = false;
  bool got = false;
  BenchResult result;
  const long status = start(args, [&](const std::string& line) {
    if (line == kCaseStartedLine) started = true;
    if (line.rfind("@result ", 0) != 0) return;
    // With exceptions off, malformed text gives a discarded value instead of throwing inside the
    // callback.
    result = ResultFromJson(nlohmann::json::parse(line.substr(8), nullptr, false));
    got = true;
  }, whyNot);
  // A non-empty reason is the sign of a failed start, so the caller must pass an empty string for
  // each attempt.
  if (!whyNot->empty()) return false;
  if (!started && !got) {
    *whyNot = "it ended with " + StatusText(status) + " before its first line";
    return false;
  }
  outcome->result = result;
  // A result without a problem counts whatever the exit status, even if the process failed after
  // printing it.
  if (got && result.problem.empty()) outcome->end = CaseEnd::kMeasured;
  else if (status == kExitHang) {
    outcome->end = CaseEnd::kTimedOut;
    outcome->result.timedOut = true;
    outcome->result.problem = "no result within " + std::to_string(static_cast<long long>(limitSeconds)) + " s";
  } else if (IsCrash(status)) {
    outcome->end = CaseEnd::kCrashed;
    outcome->result.problem = "the case process crashed: " + StatusText(status);
  } else {
    outcome->end = CaseEnd::kFailed;
    if (outcome->result.problem.empty())
      outcome->result.problem = "the case process ended with " + StatusText(status) + " and no result";
  }
  return true;
}

}  // namespace

CaseOutcome RunCaseProcess(const std::vector<std::string>& args, double limitSeconds, const CaseStart& start) {
  CaseOutcome outcome;
  std::string reasons;
  for (int attempt = 1; attempt <= kCaseStartAttempts; ++attempt) {
    std::string why;
    if (TryCase(args, limitSeconds, start, &outcome, &why)) return outcome;
    reasons += (reasons.empty() ? "" : "; ") + std::string("attempt ") + std::to_string(attempt) + ": " + why;
    if (attempt < kCaseStartAttempts) {
      std::fprintf(stderr, "hostsim bench: the case process did not start (%s); starting it again, attempt %d of %d\n",
                   why.c_str(), attempt + 1, kCaseStartAttempts);
      std::fflush(stderr);
      // The pause grows with the attempt: 500 ms, then 1000 ms.
      Sleep(500 * attempt);
    }
  }
  outcome.end = CaseEnd::kNeverStarted;
  outcome.result = BenchResult{};
  outcome.result.problem = "harness failure: the case process never started (" + reasons + ")";
  return outcome;
}

}  // namespace hostsim
