#include "fault_plan.h"

namespace hostsim {

namespace {

bool Matches(const Fault& f, const std::string& suite, int32_t version, int32_t place) {
  if (f.suite != suite || f.place != place) return false;
  return suite == kBasicSuiteLabel || f.version == version;
}

std::tuple<std::string, int32_t, int32_t> CountKey(const std::string& suite, int32_t version, int32_t place) {
  return {suite, suite == kBasicSuiteLabel ? 0 : version, place};
}

}  // namespace

bool FaultPlan::Count(const std::string& suite, int32_t version, int32_t place, HostError* code) {
  int64_t n = ++counts_[CountKey(suite, version, place)];
  for (size_t i = 0; i < faults_.size(); ++i) {
    const Fault& f = faults_[i];
    if (!Matches(f, suite, version, place)) continue;
    if (n == f.nth || (f.always && n >= f.nth)) {
      *code = f.code;
      ++fired_;
      ++firedPerFault_[i];
      return true;
    }
  }
  return false;
}

int64_t FaultPlan::Calls(const std::string& suite, int32_t version, int32_t place) const {
  auto found = counts_.find(CountKey(suite, version, place));
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace hostsim
