// The supervisor over stand-in workers: a worker the platform does not start is started
// again, each time with its reason, and one that never starts is a failure of the harness,
// not of a check; a worker that started is never started again for the same cases. A worker
// ended inside a case by anything but a crash is a failure of the harness too, and one that
// cannot load the plug-in ends the run as bad input.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "supervisor.h"

namespace {

// What one start of the stand-in worker does.
struct WorkerRun {
  std::string whyNotStarted;  // set: the process was never made
  long status = 0;
  std::vector<std::string> lines;
};

const WorkerRun kRefused{"CreateProcess failed: error 1450 (Insufficient system resources exist)", -1, {}};
const WorkerRun kEndedAtOnce{"", static_cast<long>(0xC0000142ul), {}};  // no line at all
const WorkerRun kPasses{"", 0, {"@check lifecycle", "@count lifecycle 1", "@case lifecycle 1 one cycle", "@end"}};
const WorkerRun kCrashesInTheCase{
    "", static_cast<long>(0xC0000005ul), {"@check lifecycle", "@count lifecycle 1", "@case lifecycle 1 one cycle"}};
const WorkerRun kNothingLeft{"", 0, {}};  // resumed after the last case
// Wine ends a process with status 1 when its X connection breaks.
const WorkerRun kEndedInTheCaseByThePlatform{"", 1, {"@check lifecycle", "@count lifecycle 1",
                                                     "@case lifecycle 1 one cycle"}};
const WorkerRun kEndedInThePreparationByThePlatform{"", 1, {"@check lifecycle"}};
const WorkerRun kCannotLoad{"", 2, {"@check lifecycle", "@count lifecycle 1", "@case lifecycle 1 one cycle",
                                    "@unloadable cannot load stand_in.dll: not found (error 126)"}};

struct SupervisorCase {
  const char* what;
  std::vector<WorkerRun> runs;  // one per start, in order
  int status;
  std::vector<std::string> told;     // lines the output holds
  std::vector<std::string> notTold;  // lines it must not hold
};

void PrintTo(const SupervisorCase& c, std::ostream* out) { *out << c.what; }

class SupervisorTest : public testing::TestWithParam<SupervisorCase> {};

TEST_P(SupervisorTest, StartsAgainOnlyAWorkerThatNeverRan) {
  const SupervisorCase& c = GetParam();
  hostsim::ValidateRequest request;
  request.settings.plugin = "stand_in.dll";
  request.plan.checks = {"lifecycle"};
  hostsim::KnownFailures known;
  size_t starts = 0;
  hostsim::WorkerStart start = [&](const std::vector<std::string>&,
                                   const std::function<void(const std::string&)>& on_line, std::string* why) {
    if (starts >= c.runs.size()) {
      ADD_FAILURE() << "started " << starts + 1 << " times";
      *why = "no more runs planned";
      return -1L;
    }
    const WorkerRun& run = c.runs[starts++];
    for (const std::string& line : run.lines) on_line(line);
    *why = run.whyNotStarted;
    return run.status;
  };

  testing::internal::CaptureStdout();
  const int status = hostsim::Supervise(request, known, start);
  const std::string output = testing::internal::GetCapturedStdout();

  EXPECT_EQ(status, c.status) << output;
  EXPECT_EQ(starts, c.runs.size()) << output;
  for (const std::string& line : c.told) EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
  for (const std::string& line : c.notTold) EXPECT_EQ(output.find(line), std::string::npos) << line << "\n" << output;
}

const char kRefusedReason[] =
    "did not start (CreateProcess failed: error 1450 (Insufficient system resources exist)); starting it again";

INSTANTIATE_TEST_SUITE_P(
    Supervisor, SupervisorTest,
    testing::Values(
        SupervisorCase{"refused_twice_then_started",
                       {kRefused, kRefused, kPasses},
                       0,
                       {std::string(kRefusedReason) + ", attempt 2 of 3",
                        std::string(kRefusedReason) + ", attempt 3 of 3", "PASS lifecycle: 1 case",
                        "every check passed"},
                       {"harness failure"}},
        SupervisorCase{"ended_at_once_then_started",
                       {kEndedAtOnce, kPasses},
                       0,
                       {"did not start (it ended with exit status -1073741502 (0xc0000142) before its first line)",
                        "PASS lifecycle: 1 case"},
                       {}},
        SupervisorCase{"never_started",
                       {kRefused, kEndedAtOnce, kRefused},
                       4,
                       {"harness failure, not a check's: the worker process never started in 3 attempts\n"
                        "  attempt 1: CreateProcess failed",
                        "  attempt 2: it ended with exit status -1073741502",
                        "  replay: hostsim validate --plugin stand_in.dll --seed 1 --rounds 20 --check lifecycle\n"},
                       {"PASS", "FAIL", "check failed"}},
        SupervisorCase{"a_crash_in_a_case_fails_it_and_is_not_started_again",
                       {kCrashesInTheCase, kNothingLeft},
                       1,
                       {"FAIL lifecycle round 1 (one cycle): the process ended during the case: exception "
                        "0xc0000005 (access violation)",
                        "FAIL lifecycle: 1 of 1 case failed"},
                       {"did not start", "harness failure"}},
        SupervisorCase{"ended_in_a_case_without_a_crash_status_is_the_harness",
                       {kEndedInTheCaseByThePlatform},
                       4,
                       {"hostsim validate: harness failure, not a check's: the worker process ended during lifecycle "
                        "round 1 (one cycle) with exit status 1 (0x00000001), which no crash gives\n"
                        "  replay: hostsim validate --plugin stand_in.dll --seed 1 --rounds 20 --check lifecycle "
                        "--round 1\n"},
                       {"FAIL", "PASS", "check failed"}},
        SupervisorCase{"ended_in_the_preparation_without_a_crash_status_is_the_harness",
                       {kEndedInThePreparationByThePlatform},
                       4,
                       {"harness failure, not a check's: the worker process ended during the preparation of "
                        "lifecycle with exit status 1"},
                       {"FAIL", "PASS"}},
        SupervisorCase{"a_plugin_that_cannot_be_loaded_is_bad_input",
                       {kCannotLoad},
                       2,
                       {"hostsim validate: cannot load stand_in.dll: not found (error 126)\n"},
                       {"FAIL", "PASS", "harness failure"}}),
    [](const testing::TestParamInfo<SupervisorCase>& info) { return info.param.what; });

}  // namespace
