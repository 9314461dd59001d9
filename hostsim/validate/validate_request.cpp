/*
 * Turns the verb's arguments into a ValidateRequest and back into command lines.
 * ParseValidateRequest sets the default checks, lets ApplyOption store one option at a time, then
 * tests what depends on several options together. WorkerArguments writes the request out for a
 * worker process, which parses it here again, so its values must stay within the ranges
 * ApplyOption accepts. The option table in ValidateHelp serves both the help text and the parser.
 */
#include "validate_request.h"

#include <cstdlib>
#include <sstream>

#include "check_group.h"
#include "child_process.h"
#include "verbs.h"

namespace hostsim {

namespace {

// Takes the whole text or nothing: "12x" stops strtoll at the x. Empty text needs its own test, as
// strtoll then leaves end on the terminator as if all had been read. On failure *out keeps its
// value.
bool ParseNumber(const std::string& text, long long low, long long high, long long* out) {
  char* end = nullptr;
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < low || value > high) return false;
  *out = value;
  return true;
}

// Drops empty items, so "lifecycle,,fuzz," gives two names. Spaces stay part of an item.
std::vector<std::string> SplitList(const std::string& text, char separator) {
  std::vector<std::string> items;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, separator))
    if (!item.empty()) items.push_back(item);
  return items;
}

// Reads N before K because N is K's upper bound: "3/4" gives part 3 of 4, "5/4" fails. The size
// test comes first, as it guards the two index accesses.
bool ParsePart(const std::string& text, WorkerPlan* plan) {
  std::vector<std::string> numbers = SplitList(text, '/');
  long long part = 0, parts = 0;
  if (numbers.size() != 2 || !ParseNumber(numbers[1], 1, 1000, &parts) || !ParseNumber(numbers[0], 1, parts, &part))
    return false;
  plan->part = static_cast<int>(part);
  plan->parts = static_cast<int>(parts);
  return true;
}

// "fuzz:12" gives fuzz and 12, "fuzz:all" gives fuzz and kWholeCheck. Without a colon the whole
// text is the check and the round counts as all.
void ParseAfter(const std::string& text, WorkerPlan* plan) {
  size_t colon = text.rfind(':');
  plan->afterCheck = text.substr(0, colon);
  std::string round = colon == std::string::npos ? "all" : text.substr(colon + 1);
  plan->afterRound = round == "all" ? kWholeCheck : std::atoi(round.c_str());
}

// Failing branches use the comma operator: the error text is assigned, then false is returned. A
// name without a branch falls through to true and changes nothing, so an option added to
// ValidateHelp needs a branch here too.
bool ApplyOption(const std::string& name, const std::string& value, ValidateRequest* r, std::string* error) {
  long long number = 0;
  if (name == "plugin") {
    r->settings.plugin = value;
  } else if (name == "seed") {
    if (!ParseNumber(value, 0, INT64_MAX, &number)) return *error = "--seed takes a whole number", false;
    r->settings.seed = static_cast<uint64_t>(number);
  } else if (name == "rounds") {
    if (!ParseNumber(value, 0, 1000000, &number)) return *error = "--rounds takes 0 to 1000000", false;
    r->settings.rounds = static_cast<int>(number);
  } else if (name == "round") {
    // Starts at 1 because 0 in onlyRound stands for all cases.
    if (!ParseNumber(value, 1, INT32_MAX, &number)) return *error = "--round takes a case number from 1", false;
    r->plan.onlyRound = static_cast<int>(number);
  } else if (name == "part") {
    if (!ParsePart(value, &r->plan)) return *error = "--part takes K/N with 1 <= K <= N", false;
  } else if (name == "hang-seconds") {
    // Only whole seconds get in, so the casts back to long long in WorkerArguments and
    // ReplayCommand lose nothing.
    if (!ParseNumber(value, 1, 86400, &number)) return *error = "--hang-seconds takes 1 to 86400", false;
    r->settings.hangSeconds = static_cast<double>(number);
  } else if (name == "check") {
    r->plan.checks = SplitList(value, ',');
    // Each group is made only to see whether its name is known, then dropped.
    for (const std::string& check : r->plan.checks)
      if (!MakeCheckGroup(check, r->settings)) return *error = "no check named \"" + check + "\"", false;
  } else if (name == "role") {
    if (value != "worker") return *error = "--role takes worker", false;
    r->worker = true;
  } else if (name == "after") {
    ParseAfter(value, &r->plan);
  } else if (name == "trace") {
    if (value != "yes" && value != "no") return *error = "--trace takes yes or no", false;
    r->trace = value == "yes";
  } else if (name == "known-failures") {
    r->knownFailures = value;
  }
  return true;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

VerbHelp ValidateHelp() {
  // The defaults quoted in the help come from here, so they follow the initial values in the
  // header.
  const ValidationSettings defaults;
  VerbHelp help;
  help.purpose =
      "Runs named checks of a plug-in in worker processes: loading and unloading it again and again "
      "(lifecycle), random dialog sessions with Applies (fuzz), host calls made to fail (faults) and calls "
      "from other threads (threading). Each failed case prints one line with its reason and the command "
      "that replays it alone; each check ends with a PASS or FAIL line.";
  help.options = {
      {"plugin", "PATH", "the plug-in DLL to validate"},
      {"seed", "N",
       "the seed every case's random choices are drawn from (default " + std::to_string(defaults.seed) +
           "): the same seed runs the same cases"},
      {"rounds", "N", "how many fuzz rounds to run, 0 to 1000000 (default " + std::to_string(defaults.rounds) + ")"},
      {"check", "NAMES", "the checks to run, comma-separated, of: " + Joined(CheckNames()) + " (default: all)"},
      {"round", "N", "run only case N of the one check --check names (what a replay command gives)"},
      {"part", "K/N",
       "run only part K of N of the cases, case C being in part (C - 1) % N + 1, to share a run out among "
       "processes; ignored with --round"},
      {"hang-seconds", "N",
       "an Apply still running after N seconds is stopped as a hang, 1 to 86400 (default " +
           std::to_string(static_cast<long long>(defaults.hangSeconds)) + ")"},
      {"known-failures", "FILE",
       "failures already found, shown as KNOWN and not counted as failed: lines \"PLUGIN CHECK TEXT\", PLUGIN a "
       "DLL's file name or *, CHECK a check's name or CHECK:N for its case N, TEXT a piece of the failure's "
       "reason; # starts a comment. An entry that did not happen is noted"},
      {"trace", "yes|no", "yes: print each step of the cases as it runs (default no)"},
      {"role", "worker", "run the cases in this process and report them to the supervisor that started it", true},
      {"after", "CHECK:N", "start after case N of CHECK (CHECK:all: after the whole check), where a worker ended", true},
  };
  help.statuses = {
      {kExitDone, "every check passed (known failures aside)"},
      {kExitChecksFailed, "at least one check failed"},
      {kExitBadInput, "bad input: a command line, plug-in or --known-failures file that cannot be used"},
      {kExitInternal,
       "a failure of the harness or the platform (a worker that could not be started or ended without a word, "
       "after three tries), not a check's"},
  };
  return help;
}

bool ParseValidateRequest(const std::vector<std::string>& args, ValidateRequest* request, std::string* error) {
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> positional;
  if (!SplitArguments(args, OptionNames(ValidateHelp().options, false), &options, &positional, error)) return false;
  if (!positional.empty()) return *error = "unexpected argument " + positional.front(), false;
  // Set before the options are applied, so that --check replaces the full list.
  request->plan.checks = CheckNames();
  for (const auto& [name, value] : options)
    if (!ApplyOption(name, value, request, error)) return false;
  if (request->settings.plugin.empty()) return *error = "give --plugin PATH", false;
  // Case numbers count within one check, so a number picks a single case only when one check is
  // left. Tested after the loop, as --check may follow --round.
  if (request->plan.onlyRound != 0 && request->plan.checks.size() != 1)
    return *error = "--round needs exactly one --check", false;
  return true;
}

// Known failures and trace are not passed on, as RunValidationWorker takes neither.
std::vector<std::string> WorkerArguments(const ValidateRequest& request, const std::string& after) {
  const ValidationSettings& s = request.settings;
  std::string checks;
  // No space after the comma: SplitList would keep it as part of the next name.
  for (const std::string& c : request.plan.checks) checks += (checks.empty() ? "" : ",") + c;
  std::vector<std::string> args = {"validate", "--role", "worker", "--plugin", s.plugin,
                                   "--seed", std::to_string(s.seed), "--rounds", std::to_string(s.rounds),
                                   "--hang-seconds", std::to_string(static_cast<long long>(s.hangSeconds)),
                                   "--check", checks};
  // Left out when 0, which the parser would refuse.
  if (request.plan.onlyRound) args.insert(args.end(), {"--round", std::to_string(request.plan.onlyRound)});
  if (request.plan.parts > 1)
    args.insert(args.end(), {"--part", std::to_string(request.plan.part) + "/" + std::to_string(request.plan.parts)});
  // A worker started without --after counts as the one that begins the run.
  if (!after.empty()) args.insert(args.end(), {"--after", after});
  return args;
}

// The hang time appears only when it differs from the default. The part is left out, since
// CaseSkipped ignores it once a round is given. Check fuzz with round 12 ends the line in "--check
// fuzz --round 12".
std::string ReplayCommand(const ValidateRequest& request, const std::string& check, int round) {
  const ValidationSettings& s = request.settings;
  std::string line = "hostsim validate --plugin " + QuoteArgument(s.plugin) + " --seed " + std::to_string(s.seed) +
                     " --rounds " + std::to_string(s.rounds);
  if (s.hangSeconds != ValidationSettings().hangSeconds)
    line += " --hang-seconds " + std::to_string(static_cast<long long>(s.hangSeconds));
  return line + " --check " + check + (round > 0 ? " --round " + std::to_string(round) : "");
}

}  // namespace hostsim
