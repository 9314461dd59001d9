// The bench verb over stand-in case processes: a case the platform does not start is
// started again, each time with its reason; the statuses say whose failure it was; bad
// input is one line and no table; the JSON comes only with --json.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beside_test.h"
#include "bench_case.h"
#include "bench_verb.h"

namespace {

// What one start of the stand-in case process does.
struct CaseRun {
  std::string whyNotStarted;  // set: the process was never made
  long status = 0;
  std::vector<std::string> lines;
};

std::string MeasuredLine() {
  hostsim::BenchResult result;
  result.layers = 100;
  result.written = 100;
  result.hostCalls = 4321;
  result.hostSeconds = 0.004;
  result.pluginSeconds = 0.0002;
  result.platformSeconds = 0.0009;
  return "@result " + hostsim::ToJson(result).dump();
}

const CaseRun kRefused{"CreateProcess failed: error 1450 (Insufficient system resources exist)", -1, {}};
const CaseRun kEndedAtOnce{"", static_cast<long>(0xC0000142ul), {}};  // no line at all
const CaseRun kMeasured{"", 0, {hostsim::kCaseStartedLine, MeasuredLine()}};
const CaseRun kCrashed{"", static_cast<long>(0xC0000005ul), {hostsim::kCaseStartedLine}};
const CaseRun kFailedWithoutResult{"", 4, {hostsim::kCaseStartedLine}};
const CaseRun kHung{"", 5, {hostsim::kCaseStartedLine}};

struct Outcome {
  int status = 0;
  size_t starts = 0;
  std::string out;
  std::string err;
};

// The bench over the runs given, one per start in order.
Outcome Bench(const std::vector<std::string>& args, const std::vector<CaseRun>& runs) {
  Outcome outcome;
  hostsim::CaseStart start = [&](const std::vector<std::string>&,
                                 const std::function<void(const std::string&)>& on_line, std::string* why) {
    if (outcome.starts >= runs.size()) {
      ADD_FAILURE() << "started " << outcome.starts + 1 << " times";
      *why = "no more runs planned";
      return -1L;
    }
    const CaseRun& run = runs[outcome.starts++];
    for (const std::string& line : run.lines) on_line(line);
    *why = run.whyNotStarted;
    return run.status;
  };
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  outcome.status = hostsim::Bench(args, start);
  outcome.out = testing::internal::GetCapturedStdout();
  outcome.err = testing::internal::GetCapturedStderr();
  return outcome;
}

std::vector<std::string> OneCase(std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--plugin", BesideTest("Rondaxis.dll"), "--sizes", "100", "--form", "layers",
                                   "--layout", "evenly", "--runs", "1"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

struct StartCase {
  const char* what;
  std::vector<CaseRun> runs;
  int status;
  std::vector<std::string> told;  // in what the bench printed, standard output and error
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.what; }

class BenchStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(BenchStartTest, StartsAgainOnlyACaseThatNeverRanAndSaysWhoseFailureItWas) {
  const StartCase& c = GetParam();
  const Outcome outcome = Bench(OneCase(), c.runs);
  const std::string printed = outcome.out + outcome.err;
  EXPECT_EQ(outcome.status, c.status) << printed;
  EXPECT_EQ(outcome.starts, c.runs.size()) << printed;
  for (const std::string& text : c.told) EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
}

const char kRefusedReason[] =
    "did not start (CreateProcess failed: error 1450 (Insufficient system resources exist)); starting it again";

INSTANTIATE_TEST_SUITE_P(
    Bench, BenchStartTest,
    testing::Values(
        StartCase{"refused_twice_then_measured",
                  {kRefused, kRefused, kMeasured},
                  0,
                  {std::string(kRefusedReason) + ", attempt 2 of 3", std::string(kRefusedReason) + ", attempt 3 of 3",
                   "Rondaxis   evenly"}},
        StartCase{"ended_before_its_first_line_then_measured",
                  {kEndedAtOnce, kMeasured},
                  0,
                  {"did not start (it ended with exception 0xc0000142 before its first line); starting it again, "
                   "attempt 2 of 3"}},
        StartCase{"never_started",
                  {kRefused, kEndedAtOnce, kRefused},
                  4,
                  {"harness failure: the case process never started (attempt 1: CreateProcess failed: error 1450",
                   "attempt 2: it ended with exception 0xc0000142 before its first line",
                   "attempt 3: CreateProcess failed", "a failure of the harness"}},
        StartCase{"crashed_in_the_case", {kCrashed}, 3, {"the case process crashed: exception 0xc0000005"}},
        StartCase{"ended_without_a_result", {kFailedWithoutResult}, 4,
                  {"the case process ended with exit status 4 and no result"}},
        StartCase{"past_the_time_limit_is_a_reading", {kHung}, 0, {"no result within 120 s"}}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.what); });

TEST(BenchTest, TheMediansOfTheRunsAndTheJsonOnlyWithJson) {
  const Outcome table = Bench(OneCase({"--runs", "3"}), {kMeasured, kMeasured, kMeasured});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.starts, 3u);
  EXPECT_NE(table.out.find("medians of 3 runs"), std::string::npos) << table.out;
  EXPECT_EQ(table.out.find('{'), std::string::npos) << "JSON without --json:\n" << table.out;

  const std::string path = BesideTest("bench_test.json");
  const Outcome withJson = Bench(OneCase({"--json", path}), {kMeasured});
  EXPECT_EQ(withJson.status, 0) << withJson.err;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  DeleteFileA(path.c_str());
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  ASSERT_TRUE(doc.is_object()) << text.str();
  ASSERT_EQ(doc["cases"].size(), 1u) << text.str();
  EXPECT_EQ(doc["cases"][0]["hostCalls"], 4321);
  EXPECT_EQ(doc["cases"][0]["platformSeconds"], 0.0009);
  EXPECT_EQ(withJson.out.find('{'), std::string::npos) << withJson.out;
}

struct BadInputCase {
  const char* what;
  std::vector<std::string> args;
  std::vector<std::string> told;  // in the one line on standard error
};

void PrintTo(const BadInputCase& c, std::ostream* out) { *out << c.what; }

class BenchBadInputTest : public testing::TestWithParam<BadInputCase> {};

TEST_P(BenchBadInputTest, IsStatus2WithOneLineAndNoTable) {
  const BadInputCase& c = GetParam();
  const Outcome outcome = Bench(c.args, {kMeasured});
  EXPECT_EQ(outcome.status, 2) << outcome.out << outcome.err;
  EXPECT_EQ(outcome.starts, 0u) << "no case runs on bad input";
  EXPECT_TRUE(outcome.out.empty()) << outcome.out;
  EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
  for (const std::string& text : c.told) EXPECT_NE(outcome.err.find(text), std::string::npos) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Bench, BenchBadInputTest,
    testing::Values(
        BadInputCase{"a_plugin_that_cannot_be_loaded",
                     {"--plugin", BesideTest("no_such_plugin.dll")},
                     {"no_such_plugin.dll: the plug-in could not be loaded: "}},
        BadInputCase{"a_layout_that_names_no_case",
                     {"--plugin", BesideTest("Rondaxis.dll"), "--layout", "no such layout"},
                     {"--layout \"no such layout\" names no layout of Rondaxis; the layouts: \"whole cylinder\", ",
                      "\"whole cylinder, random order\", ", "\"ring\", \"evenly\""}},
        BadInputCase{"a_form_the_layout_is_not_timed_in",
                     {"--plugin", BesideTest("Rondaxis.dll"), "--layout", "whole cylinder, copies made by command",
                      "--form", "layers"},
                     {"no case to run: \"whole cylinder, copies made by command\" in the forms asked for"}}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.what); });

TEST(BenchTest, AJsonFileThatCannotBeWrittenIsBadOutputAndLeavesNoFile) {
  const std::string path = BesideTest("no_such_folder\\bench.json");
  const Outcome outcome = Bench(OneCase({"--json", path}), {kMeasured});
  EXPECT_EQ(outcome.status, 2) << outcome.err;
  EXPECT_NE(outcome.err.find("the JSON could not be written to " + path + ": "), std::string::npos) << outcome.err;
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
