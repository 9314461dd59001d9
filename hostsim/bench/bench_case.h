// One benchmark case, run in a process of its own: a floating dialog over a composition of
// selected layers, set to one layout, and one Apply measured.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace hostsim {

struct BenchCase {
  std::string plugin;
  std::string tool;  // the plug-in's tool name, which decides its layouts
  std::string layout;
  int records = 10;
  bool repeats = false;  // ten selected layers, repeated to make up the records
  double limitSeconds = 120;
};

// Timing a host call costs the clock itself: a reading on the way in and one on the way
// out. Measured in the case's own process just before the Apply, on calls that do nothing.
struct ClockShare {
  double perCall = 0;  // seconds a timed call of no work takes
  double inHost = 0;   // of that, the seconds that fell inside the host's time
  int64_t hostFrames = 0;    // host operations timed during the Apply
  int64_t pluginFrames = 0;  // calls back into the plug-in from inside one
  // What the clock cost the Apply, and what of it had been booked to the host.
  double Seconds() const { return perCall * static_cast<double>(hostFrames + pluginFrames); }
  double BookedToHost() const {
    return inHost * static_cast<double>(hostFrames) + (perCall - inHost) * static_cast<double>(pluginFrames);
  }
};

struct BenchResult {
  bool timedOut = false;
  std::string problem;  // why the case gave no numbers, else empty
  int layers = 0;
  int repeatCount = 0;  // Repeat Layers count, 0 when off
  int64_t written = 0;  // records placed and written back: Positions the host was given
  int64_t hostCalls = 0;
  double applySeconds = 0;
  double measuredHostSeconds = 0;    // inside host operations, as the clock booked it
  double measuredPluginSeconds = 0;  // inside the click's call into the plug-in, outside them
  ClockShare clock;
  double hostSeconds = 0;    // the host's time without its share of the clock
  double pluginSeconds = 0;  // the plug-in's own, without its share of the clock
  int64_t peakHeapBytes = 0;  // the most the plug-in's heap grew during the Apply
};

nlohmann::ordered_json ToJson(const BenchResult& result);
BenchResult ResultFromJson(const nlohmann::json& json);

// Runs the case in this process and prints "@result JSON" (or the watchdog's hang lines).
int RunBenchCase(const BenchCase& c);

}  // namespace hostsim
