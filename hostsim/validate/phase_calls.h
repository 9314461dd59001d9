// What a clean session of the fault script called in each phase: every host operation
// with how often it was called before and during the phase, and the suites acquired.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fault_script.h"
#include "host.h"

namespace hostsim {

struct OpKey {
  std::string suite;
  int32_t version = 0;
  int32_t place = 0;
  bool operator<(const OpKey& o) const { return std::tie(suite, version, place) < std::tie(o.suite, o.version, o.place); }
};

using SuiteVersion = std::pair<std::string, int32_t>;

// What the clean session called in one phase.
struct PhaseCalls {
  std::vector<OpKey> ops;  // in the order of their first call in the phase
  std::map<OpKey, int64_t> before;  // calls made before the phase began
  std::map<OpKey, int64_t> during;
  std::map<OpKey, std::string> example;  // the first call's description
  std::vector<SuiteVersion> suites;  // acquired in the phase, in order
};

// "AEGP Stream Suite 4 place 14 (set Position of "A")".
std::string OpLabel(const OpKey& op, const std::string& example);

// Watches the host's calls as the script passes its phases (PhaseHooks enter and leave),
// from its making to its end: make it before the plug-in's first call. It keeps counts per
// operation, never the calls themselves.
class CallRecorder {
 public:
  explicit CallRecorder(Host& host);
  ~CallRecorder();
  CallRecorder(const CallRecorder&) = delete;
  CallRecorder& operator=(const CallRecorder&) = delete;

  void Enter(Phase phase);
  void Leave(Phase phase);
  const std::map<Phase, PhaseCalls>& phases() const { return phases_; }

 private:
  void Record(const Call& call);

  Host& host_;
  std::map<Phase, PhaseCalls> phases_;
  std::map<OpKey, int64_t> counts_;  // every call so far
  PhaseCalls* open_ = nullptr;       // the phase being passed
};

}  // namespace hostsim
