// faults: a clean session of the fault script shows which host operations the plug-in
// calls in each phase and which suites it acquires there. Then, in turn, each operation
// fails at its first call in the phase, each fails from a random call in the phase on, and
// each suite is withheld for the phase, with the dialog floating and (where it differs) in
// a panel. The plug-in must survive, end every undo group it opened, dispose what it
// opened, report nothing but a refused registration, and change nothing but what it wrote
// before the failure (each property holds its old value or the one the clean session wrote).
#include <map>

#include "check_group.h"
#include "checks.h"
#include "fault_script.h"
#include "hostapi.h"
#include "phase_calls.h"
#include "project_state.h"
#include "protocol.h"
#include "round_random.h"
#include "standard_project.h"

namespace hostsim {

namespace {

constexpr const char* kName = "faults";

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
  SuiteVersion suite;
  std::string label;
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
               int64_t nth = 0, const SuiteVersion& suite = {}) {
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
      for (const SuiteVersion& suite : calls.suites) {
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
