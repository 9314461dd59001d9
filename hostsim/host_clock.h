// Time spent inside the host's operations, apart from the plug-in's own time and the
// platform's: an operation that calls back into the plug-in (running a command dispatches to
// its hooks) stops the host's clock for as long as the plug-in runs, and a user's action that
// goes through the window system is the platform's time but for the plug-in's dialog
// procedure inside it. Time outside every frame is no one's.
#pragma once

#include <cstdint>
#include <vector>

namespace hostsim {

enum class ClockSide : uint8_t { kHost, kPlugin, kPlatform };
constexpr int kClockSides = 3;

// What timing one frame costs: the clock reads the counter on the way in and out, and part
// of that falls inside the frame, the rest in the frame around it.
struct ClockCost {
  double perCall = 0;  // seconds one timed call of no work takes, end to end
  double inside = 0;   // of that, the seconds booked to the timed side
};

class HostClock {
 public:
  // A counter that only goes up, read once per change of frame, and its ticks per second.
  using Counter = int64_t (*)();

  HostClock();  // the cheapest steady counter the processor offers
  HostClock(Counter counter, double ticksPerSecond);

  void Enter(ClockSide side);
  void Leave();
  void EnterHost() { Enter(ClockSide::kHost); }
  void LeaveHost() { Leave(); }
  void EnterPlugin() { Enter(ClockSide::kPlugin); }
  void LeavePlugin() { Leave(); }

  double Seconds(ClockSide side) const;
  double Seconds() const { return Seconds(ClockSide::kHost); }
  double PluginSeconds() const { return Seconds(ClockSide::kPlugin); }
  double PlatformSeconds() const { return Seconds(ClockSide::kPlatform); }

  // Frames entered so far into a side: from inside a frame of `from`, or from outside every
  // frame when `from` is null.
  int64_t Frames(const ClockSide* from, ClockSide into) const;
  int64_t HostFrames() const;  // from anywhere

 private:
  void Settle();  // books the time since the last change to the innermost frame

  Counter counter_;
  double ticksPerSecond_;
  int64_t ticks_[kClockSides] = {};
  int64_t since_ = 0;
  int64_t frames_[kClockSides + 1][kClockSides] = {};  // [from, or kClockSides for none][into]
  std::vector<ClockSide> stack_;
};

// The wall clock in seconds, on the counter the host clock reads by default.
double WallSeconds();

}  // namespace hostsim
