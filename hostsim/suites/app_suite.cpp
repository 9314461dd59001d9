// "PF AE App Suite" 6: application colours.
#include "op.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

HostError GetColor(uint16_t color_id, HostColor* color) {
  const OpTimer timer;
  Op op(timer, kAppSuiteName, kAppSuiteVersion, 1, "get color", "get color " + std::to_string(color_id));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.NotNull(color, "the out colour", op.label())) return kHostErrGeneric;
  // The out colour is written only for the three ids listed; another id returns the generic error,
  // records no violation and leaves *color untouched.
  switch (color_id) {
    case kHostColorText: *color = kTextColor; return kHostNoError;
    case kHostColorDisabledText: *color = kDisabledTextColor; return kHostNoError;
    case kHostColorPanelBackground: *color = kPanelBackgroundColor; return kHostNoError;
  }
  return kHostErrGeneric;
}

}  // namespace

// The null holds place 0, so that GetColor sits at place 1, the number its Op reports.
const AppSuite6 kAppSuiteTable = {nullptr, GetColor};

}  // namespace hostsim
