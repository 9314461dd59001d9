#include "watchdog.h"

#include <algorithm>
#include <cstdio>

#include "protocol.h"

namespace hostsim {

namespace {

std::string Seconds(ULONGLONG milliseconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", milliseconds / 1000.0);
  return text;
}

}  // namespace

Watchdog::Watchdog(double seconds, const std::string& what, WatchedWork work)
    : milliseconds_(static_cast<ULONGLONG>(seconds * 1000)), what_(what), work_(std::move(work)) {
  start_ = lastCallSeen_ = GetTickCount64();
  if (work_.calls) calls_ = work_.calls();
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
  // Polled often enough to tell calls still coming from calls that stopped.
  const DWORD poll = dog->work_.calls ? static_cast<DWORD>(std::min<ULONGLONG>(1000, dog->milliseconds_ / 4 + 1))
                                      : static_cast<DWORD>(dog->milliseconds_);
  while (WaitForSingleObject(dog->done_, poll) == WAIT_TIMEOUT) {
    const size_t calls = dog->work_.calls ? dog->work_.calls() : 0;
    std::string failure = dog->Verdict(GetTickCount64(), calls);
    if (!failure.empty()) dog->Fire(failure);
  }
  return 0;
}

std::string Watchdog::Verdict(ULONGLONG now, size_t calls) {
  auto with_progress = [this](const std::string& failure) {
    return work_.progress ? failure + " (" + work_.progress() + ")" : failure;
  };
  if (!work_.calls) {
    if (now - start_ < milliseconds_) return "";
    return with_progress("hang: " + what_ + " had not returned after " + Seconds(milliseconds_));
  }
  grew_ = calls != calls_;
  if (grew_) {
    calls_ = calls;
    lastCallSeen_ = now;
  }
  if (now - lastCallSeen_ >= milliseconds_)
    return with_progress("hang: " + what_ + " made no host call for " + Seconds(milliseconds_));
  // Past the time, a call that made no host call since the poll before is waited for: it
  // either calls the host again (too slow) or stays quiet for the whole time (a hang).
  if (now - start_ >= milliseconds_ && grew_)
    return with_progress("too slow: " + what_ + " had not returned after " + Seconds(milliseconds_) +
                         ", still calling the host");
  return "";
}

void Watchdog::Fire(const std::string& failure) {
  if (work_.trace) work_.trace();
  protocol::Fail(failure);
  protocol::EndCase();
  TerminateProcess(GetCurrentProcess(), kExitHang);
  for (;;) Sleep(INFINITE);
}

}  // namespace hostsim
