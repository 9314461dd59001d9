// Time spent inside the host's operations, apart from the plug-in's own time: an operation
// that calls back into the plug-in (running a command dispatches to its hooks) stops the
// host's clock for as long as the plug-in runs. Time inside a call into the plug-in and
// outside any host operation is the plug-in's; time outside every call is neither's.
#pragma once

#include <cstdint>
#include <vector>

namespace hostsim {

// What timing one call costs: the clock reads the counter on the way in and out, and part
// of that falls inside the timed span, part outside it.
struct ClockCost {
  double perCall = 0;  // seconds one timed call of no work takes, end to end
  double inside = 0;   // of that, the seconds booked to the timed side
};

class HostClock {
 public:
  HostClock();
  void EnterHost() { Push(true); }
  void LeaveHost() { Pop(); }
  void EnterPlugin() { Push(false); }
  void LeavePlugin() { Pop(); }
  double Seconds() const;  // the host's
  double PluginSeconds() const;
  // Frames entered so far: host operations, and calls back into the plug-in from inside one.
  int64_t HostFrames() const { return hostFrames_; }
  int64_t PluginFrames() const { return pluginFrames_; }

 private:
  void Push(bool host);
  void Pop();
  void Settle();  // books the time since the last change to the innermost frame

  int64_t frequency_ = 1;
  int64_t hostTicks_ = 0;
  int64_t pluginTicks_ = 0;
  int64_t since_ = 0;
  int64_t hostFrames_ = 0;
  int64_t pluginFrames_ = 0;
  std::vector<bool> frames_;  // true: inside a host operation
};

// The wall clock in seconds, on the counter the host clock reads.
double WallSeconds();

}  // namespace hostsim
