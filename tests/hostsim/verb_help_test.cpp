// `hostsim VERB --help` against the tables each verb's parser reads its options from: every
// option the parser takes is shown with what it means, every status the verb returns is
// told, and the names an option takes come from where the runner keeps them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench_layouts.h"
#include "check_group.h"
#include "hostsim_process.h"
#include "verbs.h"

namespace {

// A verb's name as typed on the command line, with the help table that the tests hold against the
// output of the real process.
struct VerbTable {
  const char* verb;
  hostsim::VerbHelp help;
};

// The order is part of the contract: EachVerbTellsTheStatusesItReturns pairs its expected statuses
// with these entries by index.
std::vector<VerbTable> Verbs() {
  return {{"run", hostsim::RunHelp()}, {"validate", hostsim::ValidateHelp()}, {"bench", hostsim::BenchHelp()}};
}

// The match needs a line feed in front, so the very first line of the text is not found. The lines
// looked for here all come after a first line.
bool HasLineStarting(const std::string& text, const std::string& start) {
  return text.find("\n" + start) != std::string::npos;
}

// The text with every run of white space made one space: the help wraps its lines.
std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    bool space = c == ' ' || c == '\n';
    // Drops white space at the start and after a space already written. A run at the end leaves
    // one space, so "  a \n b\n" becomes "a b ".
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  return out;
}

// The start of a text, cut at the first space from index 12 on, so that a line wrapped further
// along still matches: "every check passed and more" gives "every check passed". With no such
// space the whole text is returned.
std::string FirstWords(const std::string& text) { return text.substr(0, text.find(' ', 12)); }

TEST(VerbHelpTest, EveryOptionTheParserTakesIsShownWithItsMeaning) {
  for (const VerbTable& v : Verbs()) {
    RunResult run = Hostsim(std::string(v.verb) + " --help");
    ASSERT_EQ(run.status, 0u) << v.verb << "\n" << run.err;
    EXPECT_EQ(run.out.rfind(std::string("usage: hostsim ") + v.verb + " --plugin PATH", 0), 0u) << run.out;
    ASSERT_FALSE(v.help.options.empty()) << v.verb;
    for (const hostsim::OptionHelp& option : v.help.options) {
      // The two spaces at the end close the option's name and value, so an option whose name
      // merely begins with this one is not taken for it.
      const std::string shown = "  --" + option.name + (option.value.empty() ? "" : " " + option.value) + "  ";
      EXPECT_TRUE(HasLineStarting(run.out, shown)) << v.verb << ": no line for --" << option.name << "\n" << run.out;
      EXPECT_NE(Collapsed(run.out).find(Collapsed(shown + option.meaning)), std::string::npos)
          << v.verb << " --" << option.name;
      // The parser reads the same table: it knows the option (it may still dislike the value).
      RunResult parsed = Hostsim(std::string(v.verb) + " --" + option.name + " 1");
      EXPECT_EQ(parsed.err.find("unknown option"), std::string::npos) << v.verb << " --" << option.name << ": "
                                                                      << parsed.err;
    }
    // Shows that the message searched for above really appears for an option no table has; without
    // this the check for its absence could pass on a change of wording.
    RunResult unknown = Hostsim(std::string(v.verb) + " --colour 1");
    EXPECT_EQ(unknown.status, 2u) << v.verb;
    EXPECT_NE(unknown.err.find("unknown option --colour"), std::string::npos) << v.verb << ": " << unknown.err;
  }
}

TEST(VerbHelpTest, EachVerbTellsTheStatusesItReturns) {
  // One row per entry of Verbs(), in that order: run, validate, bench. The numbers are written out
  // here so that a status added to or dropped from a table has to be confirmed in the test.
  const std::vector<std::vector<int>> returned = {{0, 2, 3, 4}, {0, 1, 2, 4}, {0, 2, 3, 4}};
  const std::vector<VerbTable> verbs = Verbs();
  for (size_t i = 0; i < verbs.size(); ++i) {
    RunResult run = Hostsim(std::string(verbs[i].verb) + " --help");
    // If the heading is missing, find returns npos and substr throws, which fails the test.
    const std::string statuses = run.out.substr(run.out.find("\nexit status:\n"));
    std::vector<int> told;
    for (const hostsim::StatusHelp& s : verbs[i].help.statuses) {
      told.push_back(s.status);
      EXPECT_TRUE(HasLineStarting(statuses, "  " + std::to_string(s.status) + "  " + FirstWords(s.meaning)))
          << verbs[i].verb << " status " << s.status << "\n" << run.out;
    }
    EXPECT_EQ(told, returned[i]) << verbs[i].verb;
  }
}

TEST(VerbHelpTest, TheNamesAnOptionTakesComeFromTheRunnersOwnTables) {
  RunResult bench = Hostsim("bench --help");
  // A fixed count, because the loop below would pass without checking anything if the table were
  // empty.
  ASSERT_EQ(hostsim::BenchedTools().size(), 3u);
  for (const std::string& tool : hostsim::BenchedTools()) {
    ASSERT_FALSE(hostsim::LayoutsOf(tool).empty()) << tool;
    EXPECT_TRUE(HasLineStarting(bench.out, "layouts of " + tool)) << bench.out;
    // A layout's name must be followed by the end of the line or by " (", so a longer name with
    // the same beginning does not count.
    for (const hostsim::BenchLayout& layout : hostsim::LayoutsOf(tool))
      EXPECT_TRUE(HasLineStarting(bench.out, "  " + layout.name + "\n") ||
                  HasLineStarting(bench.out, "  " + layout.name + " ("))
          << tool << ": " << layout.name;
  }
  RunResult validate = Hostsim("validate --help");
  std::string checks;
  for (const std::string& name : hostsim::CheckNames()) checks += (checks.empty() ? "" : ", ") + name;
  // Compared after collapsing, since the list of names may be wrapped over several lines in the
  // help.
  const std::string check = "--check NAMES the checks to run, comma-separated, of: " + checks + " (default: all)";
  EXPECT_NE(Collapsed(validate.out).find(check), std::string::npos) << validate.out;
}

}  // namespace
