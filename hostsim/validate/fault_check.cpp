// faults: a clean session of the fault script shows which host operations the plug-in
// calls in each phase and which suites it acquires there. Then, in turn, each operation
// fails at its first call in the phase, each fails from a random call in the phase on, and
// each suite is withheld for the phase, with the dialog floating and (where it differs) in
// a panel. The plug-in must survive, end every undo group it opened, dispose what it
// opened, report nothing but a refused registration, and change nothing but what it wrote
// before the failure (each property holds its old value or the one the clean session wrote).
#include <algorithm>
#include <map>
#include <tuple>

#include "check_group.h"
#include "checks.h"
#include "fault_script.h"
#include "hostapi.h"
#include "project_state.h"
#include "protocol.h"
#include "round_random.h"
#include "standard_project.h"

namespace hostsim {

namespace {

constexpr const char* kName = "faults";

struct OpKey {
  std::string suite;
  int32_t version = 0;
  int32_t place = 0;
  bool operator<(const OpKey& o) const { return std::tie(suite, version, place) < std::tie(o.suite, o.version, o.place); }
};

using Suite = std::pair<std::string, int32_t>;

// What the clean session called in one phase.
struct PhaseCalls {
  std::vector<OpKey> ops;  // in the order of their first call in the phase
  std::map<OpKey, int64_t> before;  // calls made before the phase began
  std::map<OpKey, int64_t> during;
  std::map<OpKey, std::string> example;  // the first call's description
  std::vector<Suite> suites;  // acquired in the phase, in order
};

struct CleanSession {
  std::map<Phase, PhaseCalls> phases;
  ProjectState before;
  ProjectState after;
};

enum class FaultKind { kFirstCall, kFromCall, kWithhold, kClean };

struct FaultCase {
  bool panel = false;
  Phase phase = Phase::kEntry;
  FaultKind kind = FaultKind::kClean;
  OpKey op;
  int64_t nth = 0;  // counted from the start of the session
  Suite suite;
  std::string label;
};

OpKey KeyOf(const Call& call) { return {call.suite, call.version, call.place}; }

std::string OpLabel(const OpKey& op, const std::string& example) {
  std::string suite = op.suite == kBasicSuiteLabel ? op.suite : op.suite + " " + std::to_string(op.version);
  return suite + " place " + std::to_string(op.place) + " (" + example + ")";
}

// "acquire AEGP Layer Suite 8" names the suite and its version.
bool AcquiredSuite(const Call& call, Suite* suite) {
  const std::string prefix = "acquire ";
  if (call.suite != kBasicSuiteLabel || call.place != 0 || call.detail.rfind(prefix, 0) != 0) return false;
  size_t space = call.detail.rfind(' ');
  if (space == std::string::npos || space < prefix.size()) return false;
  *suite = {call.detail.substr(prefix.size(), space - prefix.size()), std::atoi(call.detail.c_str() + space + 1)};
  return true;
}

class CallRecorder {
 public:
  explicit CallRecorder(const Host& host) : host_(host) {}
  void Enter(Phase phase) {
    Catch();
    phases_[phase].before = counts_;
    start_ = host_.Calls().size();
  }
  void Leave(Phase phase) {
    PhaseCalls& calls = phases_[phase];
    const std::vector<Call>& all = host_.Calls();
    for (size_t i = start_; i < all.size(); ++i) {
      OpKey key = KeyOf(all[i]);
      if (!calls.during.count(key)) {
        calls.ops.push_back(key);
        calls.example[key] = all[i].detail;
      }
      ++calls.during[key];
      Suite suite;
      if (AcquiredSuite(all[i], &suite) && std::find(calls.suites.begin(), calls.suites.end(), suite) == calls.suites.end())
        calls.suites.push_back(suite);
    }
    Catch();
  }
  std::map<Phase, PhaseCalls> phases() const { return phases_; }

 private:
  // Counts every call up to now.
  void Catch() {
    const std::vector<Call>& all = host_.Calls();
    for (; counted_ < all.size(); ++counted_) ++counts_[KeyOf(all[counted_])];
  }

  const Host& host_;
  std::map<Phase, PhaseCalls> phases_;
  std::map<OpKey, int64_t> counts_;
  size_t counted_ = 0;
  size_t start_ = 0;
};

std::string ModeName(bool panel) { return panel ? "panel" : "floating"; }

class FaultCheck : public CheckGroup {
 public:
  explicit FaultCheck(const ValidationSettings& settings) : settings_(settings) {}
  std::string Name() const override { return kName; }

  int CaseCount() override {
    for (bool panel : {false, true}) {
      clean_[panel] = RecordClean(panel);
      AddCases(panel);
    }
    return static_cast<int>(cases_.size());
  }

  std::string Label(int round) override { return cases_.at(static_cast<size_t>(round - 1)).label; }

  void Run(int round) override { RunCase(cases_.at(static_cast<size_t>(round - 1))); }

 private:
  CleanSession RecordClean(bool panel) {
    CleanSession clean;
    ValidationSession session(settings_, panel);
    AddStandardLayers(session.host());
    clean.before = CaptureProject(session.host());
    CallRecorder recorder(session.host());
    PhaseHooks hooks;
    hooks.enter = [&](Phase p) { recorder.Enter(p); };
    hooks.leave = [&](Phase p) { recorder.Leave(p); };
    PlayFaultScript(session, hooks);
    clean.phases = recorder.phases();
    session.Finish();
    clean.after = CaptureProject(session.host());
    return clean;
  }

  void AddCase(bool panel, Phase phase, FaultKind kind, const std::string& label, const OpKey& op = {},
               int64_t nth = 0, const Suite& suite = {}) {
    FaultCase c;
    c.panel = panel;
    c.phase = phase;
    c.kind = kind;
    c.op = op;
    c.nth = nth;
    c.suite = suite;
    c.label = label;
    cases_.push_back(c);
  }

  void AddCases(bool panel) {
    std::string mode = ModeName(panel);
    AddCase(panel, Phase::kEntry, FaultKind::kClean, mode + ": the clean session");
    for (Phase phase : kPhases) {
      // In a panel only the building and the teardown differ; the rest is the floating
      // dialog's code, tried there.
      if (panel && phase != Phase::kEntry && phase != Phase::kCommand && phase != Phase::kDeath) continue;
      const PhaseCalls& calls = clean_[panel].phases[phase];
      std::string where = mode + ", " + PhaseName(phase) + ": ";
      for (const OpKey& op : calls.ops) {
        std::string what = OpLabel(op, calls.example.at(op));
        int64_t before = calls.before.count(op) ? calls.before.at(op) : 0;
        AddCase(panel, phase, FaultKind::kFirstCall, where + what + " fails once", op, before + 1);
        int64_t during = calls.during.at(op);
        if (during < 2) continue;
        RoundRandom random(settings_.seed, kName, static_cast<int>(cases_.size()) + 1);
        int64_t k = random.Int(1, static_cast<int>(during));
        AddCase(panel, phase, FaultKind::kFromCall,
                where + what + " fails from its call " + std::to_string(k) + " to the end of the phase", op, before + k);
      }
      for (const Suite& suite : calls.suites) {
        if (!panel && suite.first == kWorkspacePanelSuiteName) continue;  // never offered
        AddCase(panel, phase, FaultKind::kWithhold,
                where + "\"" + suite.first + "\" " + std::to_string(suite.second) + " withheld", {}, 0, suite);
      }
    }
  }

  // The host fails or lacks something during the case's phase only.
  static PhaseHooks FaultHooks(const FaultCase& c, Host& host) {
    PhaseHooks hooks;
    if (c.kind == FaultKind::kFirstCall || c.kind == FaultKind::kFromCall) {
      Fault fault{c.op.suite, c.op.version, c.op.place, static_cast<int32_t>(c.nth), kHostErrGeneric,
                  c.kind == FaultKind::kFromCall};
      hooks.enter = [&host, c, fault](Phase p) {
        if (p == c.phase) host.AddFault(fault);
      };
      hooks.leave = [&host, c](Phase p) {
        if (p == c.phase) host.ClearFaults();
      };
    } else if (c.kind == FaultKind::kWithhold) {
      hooks.enter = [&host, c](Phase p) {
        if (p == c.phase) host.Withhold(c.suite.first, c.suite.second);
      };
      hooks.leave = [&host, c](Phase p) {
        if (p == c.phase) host.Offer(c.suite.first, c.suite.second);
      };
    }
    return hooks;
  }

  // The death hook is the last chance to dispose the selection collection the dialog may
  // keep; a host that refuses every suite then leaves the plug-in no way to do it.
  static bool Excused(const FaultCase& c, const Violation& v) {
    if (c.phase != Phase::kDeath || v.check != kCheckCollectionLeak) return false;
    bool no_suites = c.kind == FaultKind::kWithhold ? c.suite.first == kCollectionSuiteName
                                                    : c.op.suite == kBasicSuiteLabel && c.op.place == 0;
    return no_suites && v.reason.find("the selection collection") != std::string::npos;
  }

  void RunCase(const FaultCase& c) {
    ValidationSession session(settings_, c.panel);
    Host& host = session.host();
    AddStandardLayers(host);
    if (!PlayFaultScript(session, FaultHooks(c, host))) return;
    bool registration = c.phase == Phase::kEntry && c.kind != FaultKind::kClean;
    session.Finish(registration ? RegistrationReports() : std::vector<std::string>{},
                   [&c](const Violation& v) { return Excused(c, v); });
    if ((c.kind == FaultKind::kFirstCall || c.kind == FaultKind::kFromCall) && host.InjectedFailures() == 0)
      protocol::Tally("faults that never fired");
    const CleanSession& clean = clean_[c.panel];
    for (const std::string& change : UnexplainedChanges(clean.before, clean.after, CaptureProject(host)))
      protocol::Fail(change);
    if (c.kind == FaultKind::kClean && !ToolChangedSomething(host))
      protocol::Fail("the clean session's Apply changed no layer");
  }

  const ValidationSettings& settings_;
  std::map<bool, CleanSession> clean_;
  std::vector<FaultCase> cases_;
};

}  // namespace

std::unique_ptr<CheckGroup> MakeFaultCheck(const ValidationSettings& settings) {
  return std::make_unique<FaultCheck>(settings);
}

}  // namespace hostsim
