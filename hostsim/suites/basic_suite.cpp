// The basic suite: acquiring and releasing every other suite.
#include "offered_suites.h"
#include "op.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

// Runs before the name has been checked, so a null name is spelled out here instead of reaching a
// std::string.
std::string Named(const char* verb, const char* name, int32_t version) {
  return std::string(verb) + " " + (name ? name : "(null)") + " " + std::to_string(version);
}

HostError AcquireSuite(const char* name, int32_t version, const void** suite) {
  const OpTimer timer;
  Op op(timer, kBasicSuiteLabel, 0, 0, "acquire suite", Named("acquire", name, version));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // The name must pass before FindSuiteTable, whose std::string parameter cannot be built from
  // null.
  if (!host.NotNull(name, "the suite name", op.label()) || !host.NotNull(suite, "the out table", op.label()))
    return kHostErrGeneric;
  const void* table = FindSuiteTable(name, version);
  // A suite that is not offered and one withheld by a fault look alike to the caller, and neither
  // is held.
  if (!table || host.faults.Withheld(name, version)) {
    *suite = nullptr;
    return kHostErrMissingSuite;
  }
  *suite = table;
  // Only a successful acquire is counted as held; Op checks this when the suite's functions are
  // called.
  host.Hold(name, version);
  return kHostNoError;
}

HostError ReleaseSuite(const char* name, int32_t version) {
  const OpTimer timer;
  Op op(timer, kBasicSuiteLabel, 0, 1, "release suite", Named("release", name, version));
  // An injected fault does not stop the release: the hold is still dropped and the injected code
  // is returned at the end. Other refusals, such as a call from the wrong thread, return here.
  if (!op.ok() && !op.injected()) return op.code();
  HostState& host = op.host();
  if (!host.NotNull(name, "the suite name", op.label())) return kHostErrGeneric;
  if (!host.Unhold(name, version)) {
    op.Violate(kCheckUnmatchedRelease, std::string("\"") + name + "\" " + std::to_string(version) + " is not held");
    return kHostErrGeneric;
  }
  return op.code();
}

}  // namespace

const BasicSuite kBasicSuiteTable = {AcquireSuite, ReleaseSuite};

const void* FindSuiteTable(const std::string& name, int32_t version) {
  if (name == kBasicSuiteLabel) return nullptr;  // handed over at entry, never acquired
  const OfferedSuite* suite = FindOfferedSuite(name, version);
  return suite ? suite->table : nullptr;
}

}  // namespace hostsim
