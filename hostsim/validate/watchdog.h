// A bound on one call into the plug-in. A plug-in that makes no host call for the hang time
// is stuck; one still calling the host when the time is up is working, but too slow. Either
// way the watchdog tells the running case it failed, with how far the call got, and ends the
// process (the supervisor carries on with the next case).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace hostsim {

// The status of a worker or bench case the watchdog ended; apart from hostsim's own
// statuses (verbs.h), so that a hang is never read as a failure of the harness.
static constexpr int kExitHang = 5;

// What the watchdog may ask, from its own thread, of the work it guards.
struct WatchedWork {
  std::function<size_t()> calls;          // host calls made so far; none: only the time counts
  std::function<std::string()> progress;  // how far it got, for the failure line
  std::function<void()> trace;            // tells the latest steps when the watchdog fires
};

class Watchdog {
 public:
  Watchdog(double seconds, const std::string& what, WatchedWork work = {});
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  static DWORD WINAPI Watch(void* self);
  // The failure, once the time is up: empty while the work should still be waited for.
  std::string Verdict(ULONGLONG now, size_t calls);
  [[noreturn]] void Fire(const std::string& failure);

  HANDLE done_ = nullptr;
  HANDLE thread_ = nullptr;
  ULONGLONG milliseconds_;
  std::string what_;
  WatchedWork work_;
  ULONGLONG start_ = 0;
  ULONGLONG lastCallSeen_ = 0;  // when the count of calls last grew
  size_t calls_ = 0;
  bool grew_ = false;           // since the poll before
};

}  // namespace hostsim
