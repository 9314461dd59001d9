#include "fault_plan.h"

namespace hostsim {

namespace {

bool Matches(const Fault& f, const std::string& suite, int32_t version, int32_t place) {
  if (f.suite != suite || f.place != place) return false;
  return suite == kBasicSuiteLabel || f.version == version;
}

}  // namespace

bool FaultPlan::Count(const std::string& suite, int32_t version, int32_t place, HostError* code) {
  int64_t n = ++counts_[OpKey(suite, suite == kBasicSuiteLabel ? 0 : version, place)];
  for (const Fault& f : faults_) {
    if (!Matches(f, suite, version, place)) continue;
    if (n == f.nth || (f.always && n >= f.nth)) {
      *code = f.code;
      ++fired_;
      return true;
    }
  }
  return false;
}

}  // namespace hostsim
