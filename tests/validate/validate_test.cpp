// hostsim validate as a user runs it, on test plug-ins with one flaw each: every flaw is
// found by the check meant for it, each failure line comes with the command that replays
// it, a case that ends the process does not end the validation, and a plug-in without
// flaws passes.
#include <windows.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beside_test.h"
#include "child_process.h"

namespace {

struct Validation {
  long status = -1;
  std::vector<std::string> lines;

  bool Has(const std::string& text) const { return Find(text) != nullptr; }
  const std::string* Find(const std::string& text) const {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return &line;
    return nullptr;
  }
  std::string All() const {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
  }
};

Validation Hostsim(const std::vector<std::string>& args) {
  Validation v;
  // Wine under load now and then refuses a start: try again a few times, saying why.
  constexpr int kStartAttempts = 3;
  for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
    std::string why;
    v.status = hostsim::RunProgram(BesideTest("..\\hostsim\\hostsim.exe"), args,
                                   [&v](const std::string& line) { v.lines.push_back(line); }, &why);
    if (v.status != hostsim::kNotStarted) break;
    std::fprintf(stderr, "hostsim.exe did not start (%s), attempt %d of %d\n", why.c_str(), attempt, kStartAttempts);
    Sleep(500 * attempt);
  }
  return v;
}

Validation Validate(const std::string& flaw, const std::vector<std::string>& more) {
  std::vector<std::string> args = {"validate", "--plugin", BesideTest("flawed_" + flaw + ".dll"), "--seed", "3"};
  args.insert(args.end(), more.begin(), more.end());
  return Hostsim(args);
}

// The words after "replay: hostsim " on the line that follows a failure.
std::vector<std::string> ReplayArguments(const Validation& v) {
  const std::string* line = v.Find("  replay: hostsim ");
  std::vector<std::string> args;
  if (!line) return args;
  std::string rest = line->substr(line->find("hostsim ") + 8);
  size_t start = 0;
  while (start < rest.size()) {
    size_t end = rest.find(' ', start);
    if (end == std::string::npos) end = rest.size();
    args.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

TEST(ValidateTest, APluginWithoutFlawsPassesEveryCheck) {
  Validation v = Validate("none", {"--rounds", "8"});
  EXPECT_EQ(v.status, 0) << v.All();
  for (const char* check : {"PASS lifecycle", "PASS fuzz: 8 cases", "PASS faults", "PASS threading"})
    EXPECT_TRUE(v.Has(check)) << check << "\n" << v.All();
  EXPECT_TRUE(v.Has("hostsim validate: every check passed")) << v.All();
}

// The window system makes a few GDI objects once in the life of a process, at a moment
// that depends on the display's timing; a plug-in that does the same keeps nothing per cycle.
TEST(ValidateTest, AnObjectMadeOnceForTheProcessIsNoLeak) {
  Validation v = Validate("once", {"--check", "lifecycle"});
  EXPECT_EQ(v.status, 0) << v.All();
  EXPECT_TRUE(v.Has("PASS lifecycle")) << v.All();
}

struct FlawCase {
  const char* flaw;
  std::vector<std::string> args;
  const char* check;
  const char* finding;
};

void PrintTo(const FlawCase& c, std::ostream* out) { *out << c.flaw; }

class FlawTest : public ::testing::TestWithParam<FlawCase> {};

TEST_P(FlawTest, TheCheckFindsItAndTellsHowToReplayIt) {
  const FlawCase& c = GetParam();
  Validation v = Validate(c.flaw, c.args);
  EXPECT_EQ(v.status, 1) << v.All();
  const std::string* failure = v.Find(std::string("FAIL ") + c.check + " round ");
  ASSERT_NE(failure, nullptr) << v.All();
  EXPECT_NE(failure->find(c.finding), std::string::npos) << v.All();
  EXPECT_TRUE(v.Has("  replay: hostsim validate --plugin ")) << v.All();
  EXPECT_TRUE(v.Has(std::string("FAIL ") + c.check + ": ")) << v.All();
  EXPECT_TRUE(v.Has("check failed")) << v.All();
}

INSTANTIATE_TEST_SUITE_P(
    Flaws, FlawTest,
    ::testing::Values(FlawCase{"nan", {"--check", "fuzz", "--rounds", "6"}, "fuzz", "violation non-finite-value"},
                      FlawCase{"hang", {"--check", "fuzz", "--rounds", "3", "--hang-seconds", "2"}, "fuzz",
                               "hang: Apply made no host call for 2 s (it made no host call)"},
                      FlawCase{"slow", {"--check", "fuzz", "--rounds", "3", "--hang-seconds", "2"}, "fuzz",
                               "still calling the host (it made "},
                      FlawCase{"crash", {"--check", "fuzz", "--rounds", "3"}, "fuzz",
                               "crash: exception 0xc0000005 at flawed_crash.dll+0x"},
                      FlawCase{"abort", {"--check", "fuzz", "--rounds", "3"}, "fuzz", "crash: the process aborted"},
                      FlawCase{"undo", {"--check", "faults"}, "faults", "violation unbalanced-undo"},
                      FlawCase{"gdi", {"--check", "lifecycle"}, "lifecycle", "GDI objects grew"},
                      FlawCase{"thread", {"--check", "threading"}, "threading", "still running after it returned"},
                      FlawCase{"tls", {"--check", "lifecycle"}, "lifecycle", "TLS indexes were kept"}),
    [](const ::testing::TestParamInfo<FlawCase>& info) { return std::string(info.param.flaw); });

// The host keeps the latest calls, not all of them: --trace shows those of the Apply that
// was stopped.
TEST(ValidateTest, TheTraceOfAStoppedApplyShowsItsLatestHostCalls) {
  Validation v = Validate("slow", {"--check", "fuzz", "--rounds", "3", "--hang-seconds", "2", "--trace", "yes"});
  EXPECT_EQ(v.status, 1) << v.All();
  int shown = 0, stopped = 0;
  for (const std::string& line : v.lines) {
    shown += line.rfind("  trace: host call ", 0) == 0;
    stopped += line.rfind("FAIL fuzz round ", 0) == 0;
  }
  EXPECT_GT(stopped, 0) << v.All();
  EXPECT_EQ(shown, 16 * stopped) << "the latest 16 calls of each stopped Apply\n" << v.All();
  EXPECT_TRUE(v.Has(": get main window")) << v.All();
}

TEST(ValidateTest, TheReplayCommandFailsTheSameWay) {
  Validation first = Validate("nan", {"--check", "fuzz", "--rounds", "6"});
  const std::string* failure = first.Find("FAIL fuzz round ");
  ASSERT_NE(failure, nullptr) << first.All();
  Validation replay = Hostsim(ReplayArguments(first));
  EXPECT_EQ(replay.status, 1) << replay.All();
  EXPECT_TRUE(replay.Has(*failure)) << *failure << "\n" << replay.All();
  EXPECT_TRUE(replay.Has("FAIL fuzz: 1 of 1 case failed")) << replay.All();
}

TEST(ValidateTest, CasesAfterOneThatEndedTheProcessStillRun) {
  Validation v = Validate("crash", {"--check", "fuzz", "--rounds", "6"});
  const std::string* summary = v.Find("FAIL fuzz: ");
  ASSERT_NE(summary, nullptr) << v.All();
  EXPECT_NE(summary->find(" of 6 cases failed"), std::string::npos) << v.All();
}

TEST(ValidateTest, KnownFailuresAreToldApartAndPass) {
  char dir[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, dir);
  std::string list = std::string(dir) + "validate_known_" + std::to_string(GetCurrentProcessId()) + ".txt";
  HANDLE file = CreateFileA(list.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  const char text[] = "# a comment\nflawed_nan.dll fuzz non-finite-value\n";
  DWORD written = 0;
  WriteFile(file, text, sizeof text - 1, &written, nullptr);
  CloseHandle(file);
  Validation v = Validate("nan", {"--check", "fuzz", "--rounds", "6", "--known-failures", list});
  DeleteFileA(list.c_str());
  EXPECT_EQ(v.status, 0) << v.All();
  EXPECT_TRUE(v.Has("KNOWN fuzz round ")) << v.All();
  EXPECT_FALSE(v.Has("FAIL ")) << v.All();
}

TEST(ValidateTest, CommandLinesThatMakeNoSenseAreRefused) {
  std::string plugin = BesideTest("flawed_none.dll");
  const std::vector<std::vector<std::string>> refused = {
      {"validate"},
      {"validate", "--plugin", plugin, "--round", "2"},
      {"validate", "--plugin", plugin, "--check", "speed"},
      {"validate", "--plugin", plugin, "--rounds", "-1"},
      {"validate", "--plugin", plugin, "--part", "3/2"},
  };
  for (const auto& args : refused) EXPECT_EQ(Hostsim(args).status, 2) << args.back();
}

// A plug-in that cannot be loaded at all is bad input: one line says why, and no check runs.
TEST(ValidateTest, APluginThatCannotBeLoadedIsBadInputToldOnce) {
  char dir[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, dir);
  const std::string text_file = std::string(dir) + "validate_not_a_dll_" + std::to_string(GetCurrentProcessId()) + ".dll";
  HANDLE file = CreateFileA(text_file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, "not a DLL\n", 10, &written, nullptr);
  CloseHandle(file);
  const std::vector<std::pair<std::string, std::string>> unloadable = {
      {BesideTest("no_such_plugin.dll"), ": not found"},
      {BesideTest("heap_user.dll"), "it does not export PluginEntry"},
      {text_file, "cannot load "},
  };
  for (const auto& [plugin, why] : unloadable) {
    Validation v = Hostsim({"validate", "--plugin", plugin, "--rounds", "3"});
    EXPECT_EQ(v.status, 2) << v.All();
    const std::string* reason = v.Find("hostsim validate: cannot ");
    ASSERT_NE(reason, nullptr) << v.All();
    EXPECT_NE(reason->find(why), std::string::npos) << v.All();
    EXPECT_EQ(v.lines.size(), 2u) << "the run's first line and the reason\n" << v.All();
  }
  DeleteFileA(text_file.c_str());
}

}  // namespace
