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

void CallRecorder::Enter(Phase phase) {
  Catch();
  phases_[phase].before = counts_;
  start_ = host_.Calls().size();
}

void CallRecorder::Leave(Phase phase) {
  PhaseCalls& calls = phases_[phase];
  const std::vector<Call>& all = host_.Calls();
  for (size_t i = start_; i < all.size(); ++i) {
    OpKey key = KeyOf(all[i]);
    if (!calls.during.count(key)) {
      calls.ops.push_back(key);
      calls.example[key] = all[i].detail;
    }
    ++calls.during[key];
    SuiteVersion suite;
    if (AcquiredSuite(all[i], &suite) && std::find(calls.suites.begin(), calls.suites.end(), suite) == calls.suites.end())
      calls.suites.push_back(suite);
  }
  Catch();
}

void CallRecorder::Catch() {
  const std::vector<Call>& all = host_.Calls();
  for (; counted_ < all.size(); ++counted_) ++counts_[KeyOf(all[counted_])];
}

}  // namespace hostsim
