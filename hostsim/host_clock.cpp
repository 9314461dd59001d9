#include "host_clock.h"

#include <windows.h>

namespace hostsim {

namespace {

int64_t Now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart;
}

int64_t Frequency() {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return f.QuadPart > 0 ? f.QuadPart : 1;
}

}  // namespace

double WallSeconds() {
  static const double kFrequency = static_cast<double>(Frequency());
  return static_cast<double>(Now()) / kFrequency;
}

HostClock::HostClock() : frequency_(Frequency()) {}

double HostClock::Seconds() const {
  int64_t ticks = hostTicks_;
  if (!frames_.empty() && frames_.back()) ticks += Now() - since_;
  return static_cast<double>(ticks) / static_cast<double>(frequency_);
}

double HostClock::PluginSeconds() const {
  int64_t ticks = pluginTicks_;
  if (!frames_.empty() && !frames_.back()) ticks += Now() - since_;
  return static_cast<double>(ticks) / static_cast<double>(frequency_);
}

void HostClock::Settle() {
  int64_t now = Now();
  if (!frames_.empty()) (frames_.back() ? hostTicks_ : pluginTicks_) += now - since_;
  since_ = now;
}

void HostClock::Push(bool host) {
  Settle();
  if (host) ++hostFrames_;
  else if (!frames_.empty() && frames_.back()) ++pluginFrames_;
  frames_.push_back(host);
}

void HostClock::Pop() {
  Settle();
  if (!frames_.empty()) frames_.pop_back();
}

}  // namespace hostsim
