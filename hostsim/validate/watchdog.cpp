#include "watchdog.h"

#include <cstdio>

#include "protocol.h"

namespace hostsim {

Watchdog::Watchdog(double seconds, const std::string& what, std::function<std::string()> progress)
    : milliseconds_(static_cast<DWORD>(seconds * 1000)), what_(what), progress_(std::move(progress)) {
  done_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  thread_ = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
}

Watchdog::~Watchdog() {
  SetEvent(done_);
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  CloseHandle(done_);
}

DWORD WINAPI Watchdog::Watch(void* self) {
  auto* dog = static_cast<Watchdog*>(self);
  if (WaitForSingleObject(dog->done_, dog->milliseconds_) == WAIT_OBJECT_0) return 0;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g", dog->milliseconds_ / 1000.0);
  std::string progress = dog->progress_ ? " (" + dog->progress_() + ")" : "";
  protocol::Fail("hang: " + dog->what_ + " had not returned after " + seconds + " s" + progress);
  protocol::EndCase();
  TerminateProcess(GetCurrentProcess(), kExitHang);
  return 0;
}

}  // namespace hostsim
