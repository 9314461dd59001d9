#include "host_clock.h"

#include <windows.h>

namespace hostsim {

namespace {

int64_t Now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart;
}

}  // namespace

HostClock::HostClock() {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  frequency_ = f.QuadPart > 0 ? f.QuadPart : 1;
}

double HostClock::Seconds() const {
  int64_t ticks = hostTicks_;
  if (!frames_.empty() && frames_.back()) ticks += Now() - since_;
  return static_cast<double>(ticks) / static_cast<double>(frequency_);
}

void HostClock::Settle() {
  int64_t now = Now();
  if (!frames_.empty() && frames_.back()) hostTicks_ += now - since_;
  since_ = now;
}

void HostClock::Push(bool host) {
  Settle();
  frames_.push_back(host);
}

void HostClock::Pop() {
  Settle();
  if (!frames_.empty()) frames_.pop_back();
}

}  // namespace hostsim
