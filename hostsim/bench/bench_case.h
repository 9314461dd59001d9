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

struct BenchResult {
  bool timedOut = false;
  std::string problem;  // why the case gave no numbers, else empty
  int layers = 0;
  int repeatCount = 0;  // Repeat Layers count, 0 when off
  int64_t hostCalls = 0;
  double applySeconds = 0;
  double hostSeconds = 0;  // inside host operations
  double pluginSeconds = 0;  // the rest: the plug-in's own time
  int64_t peakHeapBytes = 0;  // the most the plug-in's heap grew during the Apply
};

nlohmann::ordered_json ToJson(const BenchResult& result);
BenchResult ResultFromJson(const nlohmann::json& json);

// Runs the case in this process and prints "@result JSON" (or the watchdog's hang lines).
int RunBenchCase(const BenchCase& c);

}  // namespace hostsim
