// A bound on one call into the plug-in that only a hang exceeds: when the guarded scope
// has not ended within the time, the watchdog tells the running case it failed and ends
// the process (the supervisor carries on with the next case).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace hostsim {

// The status of a worker or bench case the watchdog ended; apart from hostsim's own
// statuses (verbs.h), so that a hang is never read as a failure of the harness.
static constexpr int kExitHang = 5;

class Watchdog {
 public:
  // progress, asked from the watchdog's thread when it fires, says how far the call got.
  Watchdog(double seconds, const std::string& what, std::function<std::string()> progress = nullptr);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  static DWORD WINAPI Watch(void* self);

  HANDLE done_ = nullptr;
  HANDLE thread_ = nullptr;
  DWORD milliseconds_;
  std::string what_;
  std::function<std::string()> progress_;
};

}  // namespace hostsim
