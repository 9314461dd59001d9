#include "op.h"

namespace hostsim {

Op::Op(const char* suite, int32_t version, int32_t place, const char* name, const std::string& detail)
    : host_(Current()) {
  bool basic = std::string(suite) == kBasicSuiteLabel;
  label_ = std::string(name) + " (" + suite + (basic ? "" : " " + std::to_string(version)) + ", place " +
           std::to_string(place) + ")";
  if (GetCurrentThreadId() != host_.uiThread) {
    host_.journal.Violate(kCheckWrongThread, label_ + " called from thread " + std::to_string(GetCurrentThreadId()) +
                                                 ", not the user-interface thread; refused");
    ok_ = false;
    code_ = kHostErrGeneric;
    return;
  }
  host_.clock.EnterHost();
  timed_ = true;
  host_.journal.AddCall({suite, basic ? 0 : version, place, detail.empty() ? std::string(name) : detail});
  if (!basic && !host_.Holds(suite, version))
    host_.Violate(kCheckSuiteNotHeld, label_ + " in " + host_.Context() + " while the plug-in holds no such suite");
  HostError code;
  if (host_.faults.Count(suite, version, place, &code)) {
    ok_ = false;
    injected_ = true;
    code_ = code;
  }
}

Op::~Op() {
  if (timed_) host_.clock.LeaveHost();
}

}  // namespace hostsim
