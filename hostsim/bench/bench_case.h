// One benchmark case, run in a process of its own: a floating dialog over a composition of
// selected layers, set to one layout, and one Apply measured.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "host_clock.h"

namespace hostsim {

struct BenchCase {
  std::string plugin;
  std::string tool;  // the plug-in's tool name, which decides its layouts
  std::string layout;
  int records = 10;
  bool repeats = false;  // ten selected layers, repeated to make up the records
  double limitSeconds = 120;
};

// Timing costs the clock itself: every frame (a host operation, a call into the plug-in, a
// user's action through the window system) reads the counter on the way in and on the way
// out. Measured in the case's own process just before the Apply, on host calls that do
// nothing made from inside the plug-in's frame, as the plug-in makes them.
struct ClockShare {
  double inside = 0;   // seconds of a frame's timing booked to the frame itself
  double outside = 0;  // and to the frame around it
  // Frames entered during the Apply: [the side entered from, kClockSides for none][into].
  int64_t frames[kClockSides + 1][kClockSides] = {};

  double PerFrame() const { return inside + outside; }
  int64_t FrameCount() const;
  double Seconds() const { return PerFrame() * static_cast<double>(FrameCount()); }
  // What of it was booked to the side's time: inside each frame of the side, and around
  // each frame entered from it.
  double BookedTo(ClockSide side) const;
};

struct BenchResult {
  bool timedOut = false;
  std::string problem;  // why the case gave no numbers, else empty
  int layers = 0;
  int repeatCount = 0;  // Repeat Layers count, 0 when off
  int64_t written = 0;  // records placed and written back: Positions the host was given
  int64_t hostCalls = 0;
  double applySeconds = 0;
  // As the clock booked them: inside host operations; inside the plug-in's frames (its hooks
  // and its dialog procedure) outside them; the rest of the click and the pump after it.
  double measuredHostSeconds = 0;
  double measuredPluginSeconds = 0;
  double measuredPlatformSeconds = 0;
  ClockShare clock;
  // The same without their share of the clock.
  double hostSeconds = 0;
  double pluginSeconds = 0;  // the plug-in's own
  double platformSeconds = 0;
  int64_t peakHeapBytes = 0;  // the most the plug-in's heap grew during the Apply
};

// The case process's first line, before it loads anything: a process that ends without it
// never ran the case.
constexpr const char* kCaseStartedLine = "@started";

nlohmann::ordered_json ToJson(const BenchResult& result);
BenchResult ResultFromJson(const nlohmann::json& json);

// Runs the case in this process and prints "@result JSON" (or the watchdog's hang lines).
// Its status: 0 with numbers, 2 for a plug-in that cannot be loaded, 4 when the case could
// not be set up.
int RunBenchCase(const BenchCase& c);

}  // namespace hostsim
