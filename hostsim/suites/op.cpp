#include "op.h"

namespace hostsim {

OpTimer::OpTimer() : host_(Current()), timed_(GetCurrentThreadId() == host_.uiThread) {
  if (timed_) host_.clock.EnterHost();
}

OpTimer::~OpTimer() {
  if (timed_) host_.clock.LeaveHost();
}

Op::Op(const OpTimer& timer, const char* suite, int32_t version, int32_t place, const char* name,
       const std::string& detail)
    : host_(timer.host()) {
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

void Op::Violate(const std::string& check, const std::string& what) const {
  host_.Violate(check, label_ + " in " + host_.Context() + ": " + what);
}

ClockCost MeasureOpClockCost(int calls) {
  HostClock& clock = Current().clock;
  const double bookedBefore = clock.Seconds();
  const double start = WallSeconds();
  for (int i = 0; i < calls; ++i) const OpTimer timer;
  const double wall = WallSeconds() - start;
  const double booked = clock.Seconds() - bookedBefore;
  ClockCost cost;
  if (calls > 0) {
    cost.perCall = wall / calls;
    cost.inside = booked / calls;
  }
  return cost;
}

}  // namespace hostsim
