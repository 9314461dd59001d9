/*
 * Counts the host's calls by operation through a callback set on the host, and splits the counts
 * by phase. Record raises the running totals; Enter copies them as the phase's starting point and
 * opens the phase, and Record then fills that phase's entry too until Leave closes it.
 */
#include "phase_calls.h"

#include <algorithm>
#include <cstdlib>

namespace hostsim {

namespace {

OpKey KeyOf(const Call& call) { return {call.suite, call.version, call.place}; }

// "acquire AEGP Layer Suite 8" names the suite and its version.
bool AcquiredSuite(const Call& call, SuiteVersion* suite) {
  const std::string prefix = "acquire ";
  if (call.suite != kBasicSuiteLabel || call.place != 0 || call.detail.rfind(prefix, 0) != 0) return false;
  // The last space parts name from version, as names hold spaces: the example above gives "AEGP
  // Layer Suite" and 8. In "acquire Foo" the last space is the prefix's own, so it is refused.
  size_t space = call.detail.rfind(' ');
  if (space == std::string::npos || space < prefix.size()) return false;
  *suite = {call.detail.substr(prefix.size(), space - prefix.size()), std::atoi(call.detail.c_str() + space + 1)};
  return true;
}

}  // namespace

std::string OpLabel(const OpKey& op, const std::string& example) {
  std::string suite = op.suite == kBasicSuiteLabel ? op.suite : op.suite + " " + std::to_string(op.version);
  return suite + " place " + std::to_string(op.place) + " (" + example + ")";
}

CallRecorder::CallRecorder(Host& host) : host_(host) {
  host_.WatchCalls([this](const Call& call) { Record(call); });
}

CallRecorder::~CallRecorder() { host_.WatchCalls(nullptr); }

void CallRecorder::Enter(Phase phase) {
  PhaseCalls& calls = phases_[phase];
  calls.before = counts_;
  // Map nodes stay put when other phases are added, so this pointer stays good.
  open_ = &calls;
}

void CallRecorder::Leave(Phase) { open_ = nullptr; }

void CallRecorder::Record(const Call& call) {
  OpKey key = KeyOf(call);
  ++counts_[key];
  if (!open_) return;
  if (!open_->during.count(key)) {
    open_->ops.push_back(key);
    open_->example[key] = call.detail;
  }
  ++open_->during[key];
  SuiteVersion suite;
  if (AcquiredSuite(call, &suite) && std::find(open_->suites.begin(), open_->suites.end(), suite) == open_->suites.end())
    open_->suites.push_back(suite);
}

}  // namespace hostsim
