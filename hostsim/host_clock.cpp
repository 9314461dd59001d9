#include "host_clock.h"

#include <windows.h>

#include <intrin.h>

#include <climits>

namespace hostsim {

namespace {

int64_t PerformanceCounter() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart;
}

int64_t PerformanceFrequency() {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return f.QuadPart > 0 ? f.QuadPart : 1;
}

// Under wine the performance counter costs about 100 ns a reading, the time-stamp counter
// about 11; the latter serves only where the processor says it runs at one rate in every
// power state and on every core.
bool HasInvariantTimeStampCounter() {
  int registers[4] = {};  // eax, ebx, ecx, edx
  __cpuid(registers, static_cast<int>(0x80000000u));
  if (static_cast<unsigned>(registers[0]) < 0x80000007u) return false;
  __cpuid(registers, static_cast<int>(0x80000007u));
  return (registers[3] & (1 << 8)) != 0;
}

int64_t TimeStampCounter() { return static_cast<int64_t>(__rdtsc()); }

struct Reading {
  int64_t stamp = 0;
  int64_t performance = 0;
};

// Both counters read as close together as the system lets: the tightest of a few tries,
// so that a preemption between the two readings does not skew the rate.
Reading ReadBoth() {
  Reading best;
  int64_t narrowest = INT64_MAX;
  for (int i = 0; i < 5; ++i) {
    const int64_t before = TimeStampCounter();
    const int64_t performance = PerformanceCounter();
    const int64_t after = TimeStampCounter();
    if (after - before < narrowest) {
      narrowest = after - before;
      best = {before + (after - before) / 2, performance};
    }
  }
  return best;
}

// The time-stamp counter's rate against the performance counter's over 20 ms, worked out
// once per process when first asked.
double TimeStampRate() {
  static const double rate = [] {
    const int64_t frequency = PerformanceFrequency();
    const Reading start = ReadBoth();
    Reading end;
    do end = ReadBoth();
    while (end.performance - start.performance < frequency / 50);
    return static_cast<double>(end.stamp - start.stamp) * static_cast<double>(frequency) /
           static_cast<double>(end.performance - start.performance);
  }();
  return rate;
}

struct DefaultCounter {
  HostClock::Counter read;
  bool stamp;
};

const DefaultCounter& Default() {
  static const DefaultCounter counter = HasInvariantTimeStampCounter()
                                            ? DefaultCounter{TimeStampCounter, true}
                                            : DefaultCounter{PerformanceCounter, false};
  return counter;
}

double DefaultRate() {
  return Default().stamp ? TimeStampRate() : static_cast<double>(PerformanceFrequency());
}

constexpr int kNoFrame = kClockSides;

int Index(ClockSide side) { return static_cast<int>(side); }

}  // namespace

double WallSeconds() { return static_cast<double>(Default().read()) / DefaultRate(); }

HostClock::HostClock() : HostClock(Default().read, 0) {}

HostClock::HostClock(Counter counter, double ticksPerSecond) : counter_(counter), ticksPerSecond_(ticksPerSecond) {
  stack_.reserve(16);  // no allocation on a timed path
}

double HostClock::Seconds(ClockSide side) const {
  int64_t ticks = ticks_[Index(side)];
  if (!stack_.empty() && stack_.back() == side) ticks += counter_() - since_;
  // The default rate is measured only when someone first asks for seconds.
  const double rate = ticksPerSecond_ > 0 ? ticksPerSecond_ : DefaultRate();
  return static_cast<double>(ticks) / rate;
}

int64_t HostClock::Frames(const ClockSide* from, ClockSide into) const {
  return frames_[from ? Index(*from) : kNoFrame][Index(into)];
}

int64_t HostClock::HostFrames() const {
  int64_t sum = 0;
  for (const auto& from : frames_) sum += from[Index(ClockSide::kHost)];
  return sum;
}

void HostClock::Settle() {
  const int64_t now = counter_();
  if (!stack_.empty()) ticks_[Index(stack_.back())] += now - since_;
  since_ = now;
}

void HostClock::Enter(ClockSide side) {
  Settle();
  ++frames_[stack_.empty() ? kNoFrame : Index(stack_.back())][Index(side)];
  stack_.push_back(side);
}

void HostClock::Leave() {
  Settle();
  if (!stack_.empty()) stack_.pop_back();
}

}  // namespace hostsim
