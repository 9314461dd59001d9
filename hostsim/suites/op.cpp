#include "op.h"

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

namespace hostsim {

namespace {

// "set stream value (AEGP Stream Suite 4, place 14)": made once per operation, since a
// call needs it at hand for any violation it finds but rarely finds one, and making it
// cost more than most calls do. Suites and names are literals, so their addresses tell
// the operations apart; a plug-in's own thread may call too, hence the lock.
const std::string& LabelOf(const char* suite, int32_t version, int32_t place, const char* name, bool basic) {
  static std::mutex mutex;
  static std::map<std::tuple<const char*, const char*, int32_t, int32_t>, std::string> labels;
  const std::lock_guard<std::mutex> lock(mutex);
  std::string& label = labels[{suite, name, version, place}];
  if (label.empty())
    label = std::string(name) + " (" + suite + (basic ? "" : " " + std::to_string(version)) + ", place " +
            std::to_string(place) + ")";
  return label;
}

}  // namespace

OpTimer::OpTimer() : host_(Current()), timed_(GetCurrentThreadId() == host_.uiThread) {
  if (timed_) host_.clock.EnterHost();
}

OpTimer::~OpTimer() {
  if (timed_) host_.clock.LeaveHost();
}

Op::Op(const OpTimer& timer, const char* suite, int32_t version, int32_t place, const char* name,
       const std::string& detail)
    : host_(timer.host()) {
  const bool basic = std::strcmp(suite, kBasicSuiteLabel) == 0;
  label_ = &LabelOf(suite, version, place, name, basic);
  if (GetCurrentThreadId() != host_.uiThread) {
    host_.journal.Violate(kCheckWrongThread, label() + " called from thread " + std::to_string(GetCurrentThreadId()) +
                                                 ", not the user-interface thread; refused");
    ok_ = false;
    code_ = kHostErrGeneric;
    return;
  }
  host_.journal.AddCall({suite, basic ? 0 : version, place, detail.empty() ? std::string(name) : detail});
  if (!basic && !host_.Holds(suite, version))
    host_.Violate(kCheckSuiteNotHeld, label() + " in " + host_.Context() + " while the plug-in holds no such suite");
  HostError code;
  if (host_.faults.Count(suite, version, place, &code)) {
    ok_ = false;
    injected_ = true;
    code_ = code;
  }
}

void Op::Violate(const std::string& check, const std::string& what) const {
  host_.Violate(check, label() + " in " + host_.Context() + ": " + what);
}

namespace {

// A suite function that does nothing, reached through a pointer as the plug-in reaches one.
__attribute__((noinline)) void TimedNothing() { const OpTimer timer; }
void (*volatile gTimedNothing)() = TimedNothing;

}  // namespace

// Measured as the clock is used: from inside the plug-in's frame, so that the reading on the
// way in and out of each call falls on both sides as it does in an Apply.
ClockCost MeasureOpClockCost(int calls) {
  HostClock& clock = Current().clock;
  clock.EnterPlugin();
  const double hostBefore = clock.Seconds();
  const double pluginBefore = clock.PluginSeconds();
  for (int i = 0; i < calls; ++i) gTimedNothing();
  const double host = clock.Seconds() - hostBefore;
  const double plugin = clock.PluginSeconds() - pluginBefore;
  clock.LeavePlugin();
  ClockCost cost;
  if (calls > 0) {
    cost.inside = host / calls;
    cost.perCall = (host + plugin) / calls;
  }
  return cost;
}

}  // namespace hostsim
