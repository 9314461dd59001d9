// Time spent inside the host's operations, apart from the plug-in's own time: an operation
// that calls back into the plug-in (running a command dispatches to its hooks) stops the
// host's clock for as long as the plug-in runs.
#pragma once

#include <cstdint>
#include <vector>

namespace hostsim {

class HostClock {
 public:
  HostClock();
  void EnterHost() { Push(true); }
  void LeaveHost() { Pop(); }
  void EnterPlugin() { Push(false); }
  void LeavePlugin() { Pop(); }
  double Seconds() const;

 private:
  void Push(bool host);
  void Pop();
  void Settle();  // books the time since the last change to the innermost frame

  int64_t frequency_ = 1;
  int64_t hostTicks_ = 0;
  int64_t since_ = 0;
  std::vector<bool> frames_;  // true: inside a host operation
};

}  // namespace hostsim
