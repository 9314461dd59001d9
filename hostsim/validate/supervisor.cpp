/*
 * Runs worker processes one after another until the checks are done, and turns their output lines
 * and exit statuses into results. OnLine keeps track of the check being prepared and the case that
 * is open; when a worker ends, Run reads that state together with the status to blame a case, a
 * check or the platform, and to choose where the next worker resumes. CloseCase and FailCheck add
 * to the tallies that outlive the workers, and Summarise turns these into the final lines and the
 * exit status.
 */
#include "supervisor.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "child_process.h"
#include "verbs.h"
#include "watchdog.h"

namespace hostsim {

namespace {

struct CaseOutcome {
  std::string check;
  int round = 0;
  std::string label;
  // Empty means that the case passed.
  std::vector<std::string> failures;
};

struct CheckTally {
  int run = 0;
  int failed = 0;
  // Cases whose failures were all known; they are not in failed.
  int known = 0;
  std::vector<std::string> notes;
  std::map<std::string, int> counts;  // @tally lines
  // The keys of counts in the order first told, since the map sorts them by name.
  std::vector<std::string> countOrder;
};

std::string DescribeStatus(long status) {
  // Exception codes are negative as a long, which has 32 bits on Windows: -1073741819 becomes
  // 0xC0000005 here and matches its label.
  switch (static_cast<unsigned long>(status)) {
    case 3: return "exit status 3 (crashed or aborted)";
    case 4: return "exit status 4 (a failure of the harness or platform)";
    case 5: return "exit status 5 (hang)";
    case 0xC0000005ul: return "exception 0xc0000005 (access violation)";
    case 0xC00000FDul: return "exception 0xc00000fd (stack overflow)";
    case 0xC0000409ul: return "exception 0xc0000409 (stack buffer overrun or fast fail)";
    default: break;
  }
  char text[48];
  std::snprintf(text, sizeof text, "exit status %ld (0x%08lx)", status, static_cast<unsigned long>(status));
  return text;
}

// What a worker ends with when the plug-in crashed or aborted it, or the watchdog ended it.
bool CrashStatus(long status) {
  const unsigned long code = static_cast<unsigned long>(status);
  // The top bit tells exceptions from plain statuses: 0xC0000005 has it, while status 4 does not
  // and so is no crash.
  return code == kExitCrashed || code == kExitHang || code >= 0x80000000ul;  // an exception's code
}

class Supervisor {
 public:
  Supervisor(const ValidateRequest& request, KnownFailures& known, const WorkerStart& start)
      : request_(request), known_(known), start_(start) {}

  int Run() {
    std::printf("hostsim validate: %s, seed %llu, %d fuzz rounds\n", request_.settings.plugin.c_str(),
                static_cast<unsigned long long>(request_.settings.seed), request_.settings.rounds);
    std::fflush(stdout);
    std::string after;
    for (;;) {
      // What an earlier worker was preparing must not be blamed for the end of this one. The
      // tallies and last_ carry over.
      preparing_.clear();
      std::optional<long> status = RunWorker(WorkerArguments(request_, after));
      if (!status) return kExitInternal;  // never started: the platform's doing
      // Asked before the status is judged, so a plug-in that cannot be loaded is bad input however
      // the worker ended.
      if (!unloadable_.empty()) {
        std::printf("hostsim validate: %s\n", unloadable_.c_str());
        std::fflush(stdout);
        return kExitBadInput;
      }
      // Status 0 lands here too: a worker that ends normally with a case still open never finished
      // it.
      if ((open_ || !preparing_.empty()) && !CrashStatus(*status)) return HarnessFailure(*status);
      if (open_) {
        // Added before CloseCase, which then counts and prints it like a failure the worker told
        // itself.
        open_->failures.push_back("the process ended during the case: " + DescribeStatus(*status));
        after = open_->check + ":" + std::to_string(open_->round);
        CloseCase();
        continue;
      }
      if (*status != 0 && !preparing_.empty()) {
        FailCheck(preparing_, "the process ended while the check prepared its cases: " + DescribeStatus(*status));
        // No case was reached, so the next worker passes over the whole check, not just one round.
        after = preparing_ + ":all";
        continue;
      }
      // When last_ equals after, this worker closed no further case: one started after
      // "threading:1" that fails at once leaves last_ at "threading:1". Starting again from the
      // same place could go on forever, so the run ends below instead.
      if (*status != 0 && !last_.empty() && last_ != after) {
        after = last_;  // ended by a case that told its own end (the hang watchdog)
        continue;
      }
      if (*status != 0) {
        std::printf("hostsim validate: the worker ended with %s\n", DescribeStatus(*status).c_str());
        return kExitInternal;
      }
      return Summarise();
    }
  }

 private:
  // The worker's exit status; none when it never started. A worker that ended with a
  // failure before its first line ran nothing of the plug-in: it too did not start.
  std::optional<long> RunWorker(const std::vector<std::string>& args) {
    std::string reasons;
    for (int attempt = 1; attempt <= kWorkerStartAttempts; ++attempt) {
      std::string why;
      bool heard = false;
      const long status = start_(args, [&](const std::string& line) {
        heard = true;
        OnLine(line);
      }, &why);
      // A worker that ends with 0 without a line did start and is not tried again; silence counts
      // against it only with another status.
      if (why.empty() && (heard || status == 0)) return status;
      if (why.empty()) why = "it ended with " + DescribeStatus(status) + " before its first line";
      reasons += "\n  attempt " + std::to_string(attempt) + ": " + why;
      if (attempt < kWorkerStartAttempts) {
        std::printf("hostsim validate: the worker process did not start (%s); starting it again, attempt %d of %d\n",
                    why.c_str(), attempt + 1, kWorkerStartAttempts);
        std::fflush(stdout);
        // The wait grows with each attempt: 500 ms after the first, 1000 ms after the second.
        Sleep(500 * attempt);
      }
    }
    std::printf("hostsim validate: harness failure, not a check's: the worker process never started in %d attempts%s\n",
                kWorkerStartAttempts, reasons.c_str());
    std::string checks;
    for (const std::string& check : request_.plan.checks) checks += (checks.empty() ? "" : ",") + check;
    std::printf("  replay: %s\n", ReplayCommand(request_, checks, request_.plan.onlyRound).c_str());
    std::fflush(stdout);
    return std::nullopt;
  }

  // A worker that ended inside the plug-in's work with a status no crash, abort or hang
  // gives was ended by something else: the platform (seen when its X connection broke).
  int HarnessFailure(long status) {
    // Run calls this only with a case open or a check in preparation, so one of the two names is
    // there.
    const std::string where = open_ ? open_->check + " round " + std::to_string(open_->round) + " (" + open_->label + ")"
                                    : "the preparation of " + preparing_;
    std::printf("hostsim validate: harness failure, not a check's: the worker process ended during %s with %s, "
                "which no crash gives\n  replay: %s\n",
                where.c_str(), DescribeStatus(status).c_str(),
                ReplayCommand(request_, open_ ? open_->check : preparing_, open_ ? open_->round : 0).c_str());
    std::fflush(stdout);
    return kExitInternal;
  }

  void OnLine(const std::string& line) {
    // A line without a space, such as "@end", is all tag and leaves rest empty.
    std::string tag = line.substr(0, line.find(' '));
    std::string rest = line.size() > tag.size() ? line.substr(tag.size() + 1) : "";
    if (tag == "@check") {
      preparing_ = rest;
      // Makes the entry now, so that a check without cases still gets its summary line.
      Tally(rest);
    } else if (tag == "@count") {
      // From here on the check is no longer preparing, so a crash between cases is not put down to
      // its preparation.
      preparing_.clear();
    } else if (tag == "@case") {
      // "threading 2 a panel session" gives check "threading", round 2 and the rest as label. The
      // check's name must hold no space, as reading it stops at the first one.
      std::istringstream in(rest);
      CaseOutcome outcome;
      in >> outcome.check >> outcome.round;
      std::getline(in >> std::ws, outcome.label);
      open_ = outcome;
    } else if (tag == "@fail") {
      if (open_) open_->failures.push_back(rest);  // outside a case: a preparing session, replayed as a case
    } else if (tag == "@note") {
      std::vector<std::string>& notes = Tally(open_ ? open_->check : preparing_).notes;
      // Cases often repeat a note; the summary shows it once per check.
      if (std::find(notes.begin(), notes.end(), rest) == notes.end()) notes.push_back(rest);
    } else if (tag == "@tally") {
      // Clean sessions run in preparation tally as well; dropping these keeps the sums to what the
      // cases did.
      if (!open_) return;
      CheckTally& tally = Tally(open_->check);
      if (!tally.counts.count(rest)) tally.countOrder.push_back(rest);
      ++tally.counts[rest];
    } else if (tag == "@trace") {
      if (request_.trace) std::printf("  trace: %s\n", rest.c_str());
    } else if (tag == "@unloadable") {
      unloadable_ = rest;
    } else if (tag == "@end") {
      if (open_) CloseCase();
    } else {
      std::printf("%s\n", line.c_str());  // anything else the worker printed
    }
  }

  CheckTally& Tally(const std::string& check) {
    // The map sorts by name, so order_ keeps the order in which checks first appeared, for the
    // summary.
    if (!tallies_.count(check)) order_.push_back(check);
    return tallies_[check];
  }

  void CloseCase() {
    // Copied out first, because the reset destroys the open case.
    CaseOutcome done = *open_;
    open_.reset();
    last_ = done.check + ":" + std::to_string(done.round);
    CheckTally& tally = Tally(done.check);
    ++tally.run;
    if (done.failures.empty()) return;
    // One unknown reason makes the whole case a failure: with one known and one new reason it
    // prints a KNOWN and a FAIL line and raises failed only.
    bool all_known = true;
    for (const std::string& reason : done.failures) {
      bool known = known_.Match(request_.settings.plugin, done.check, done.round, reason);
      all_known = all_known && known;
      std::printf("%s %s round %d (%s): %s\n", known ? "KNOWN" : "FAIL", done.check.c_str(), done.round,
                  done.label.c_str(), reason.c_str());
    }
    ++(all_known ? tally.known : tally.failed);
    std::printf("  replay: %s\n", ReplayCommand(request_, done.check, done.round).c_str());
    std::fflush(stdout);
  }

  // A failure in preparation belongs to no case, so it is not matched against the known ones; the
  // round is 0 because cases count from 1.
  void FailCheck(const std::string& check, const std::string& reason) {
    ++Tally(check).failed;
    std::printf("FAIL %s: %s\n  replay: %s\n", check.c_str(), reason.c_str(), ReplayCommand(request_, check, 0).c_str());
    std::fflush(stdout);
  }

  std::string Details(const CheckTally& t) const {
    std::string text;
    if (t.known > 0) text += "; " + std::to_string(t.known) + " known failure" + (t.known == 1 ? "" : "s");
    for (const std::string& what : t.countOrder) text += "; " + what + ": " + std::to_string(t.counts.at(what));
    for (const std::string& note : t.notes) text += "; " + note;
    return text;
  }

  void TellUnseenKnownFailures() const {
    // A run of a single round or of one part may not reach the failing case, so its absence would
    // say nothing.
    if (request_.plan.onlyRound != 0 || request_.plan.parts > 1) return;
    for (const KnownFailure& entry : known_.Unseen(request_.settings.plugin, request_.plan.checks))
      std::printf("note: the known failure \"%s\" of %s did not happen\n", entry.text.c_str(), entry.check.c_str());
  }

  int Summarise() {
    int failed_checks = 0;
    for (const std::string& check : order_) {
      const CheckTally& t = tallies_[check];
      // A check whose only failures were known passes; Details still tells how many there were.
      if (t.failed == 0) {
        std::printf("PASS %s: %d case%s%s\n", check.c_str(), t.run, t.run == 1 ? "" : "s", Details(t).c_str());
      } else {
        ++failed_checks;
        std::printf("FAIL %s: %d of %d case%s failed%s\n", check.c_str(), t.failed, t.run, t.run == 1 ? "" : "s",
                    Details(t).c_str());
      }
    }
    TellUnseenKnownFailures();
    if (failed_checks == 0) std::printf("hostsim validate: every check passed\n");
    else std::printf("hostsim validate: %d check%s failed\n", failed_checks, failed_checks == 1 ? "" : "s");
    std::fflush(stdout);
    return failed_checks == 0 ? kExitDone : kExitChecksFailed;
  }

  // The request, the known failures and the starter belong to the caller and must outlive Run;
  // Supervise uses the object within a single expression.
  const ValidateRequest& request_;
  KnownFailures& known_;
  const WorkerStart& start_;
  std::optional<CaseOutcome> open_;
  std::string preparing_;
  std::string last_;  // the last case that ended, as CHECK:N
  std::string unloadable_;  // why the plug-in could not be loaded at all
  std::map<std::string, CheckTally> tallies_;
  std::vector<std::string> order_;
};

}  // namespace

int Supervise(const ValidateRequest& request, KnownFailures& known, const WorkerStart& start) {
  return Supervisor(request, known, start).Run();
}

}  // namespace hostsim
