/*
 * Counts every operation call by suite, version and place, and decides from that number whether an
 * added fault makes the call fail. Count does both in one step; Calls reads the same counts
 * without changing them.
 */
#include "fault_plan.h"

namespace hostsim {

namespace {

bool Matches(const Fault& f, std::string_view suite, int32_t version, int32_t place) {
  if (f.suite != suite || f.place != place) return false;
  return suite == kBasicSuiteLabel || f.version == version;
}

// The basic suite's operations are counted at any version.
std::pair<int32_t, int32_t> VersionAndPlaceOf(std::string_view suite, int32_t version, int32_t place) {
  return {suite == kBasicSuiteLabel ? 0 : version, place};
}

}  // namespace

bool FaultPlan::Count(std::string_view suite, int32_t version, int32_t place, HostError* code) {
  auto of_suite = counts_.find(suite);
  if (of_suite == counts_.end()) of_suite = counts_.emplace(std::string(suite), CountsOfSuite{}).first;
  // Counted before the faults are looked at, so nth refers to all calls so far: a fault with nth 3
  // added after five calls fires only if always is set.
  int64_t n = ++of_suite->second[VersionAndPlaceOf(suite, version, place)];
  for (size_t i = 0; i < faults_.size(); ++i) {
    const Fault& f = faults_[i];
    if (!Matches(f, suite, version, place)) continue;
    if (n == f.nth || (f.always && n >= f.nth)) {
      *code = f.code;
      ++fired_;
      ++firedPerFault_[i];
      // The first matching fault in the order added takes the call; later ones are not credited.
      return true;
    }
  }
  return false;
}

int64_t FaultPlan::Calls(std::string_view suite, int32_t version, int32_t place) const {
  auto of_suite = counts_.find(suite);
  if (of_suite == counts_.end()) return 0;
  auto found = of_suite->second.find(VersionAndPlaceOf(suite, version, place));
  return found == of_suite->second.end() ? 0 : found->second;
}

}  // namespace hostsim
