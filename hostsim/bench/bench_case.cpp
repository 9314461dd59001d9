#include "bench_case.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_layouts.h"
#include "common_items.h"
#include "heap_meter.h"
#include "host.h"
#include "host_clock.h"
#include "hostapi.h"
#include "watchdog.h"

namespace hostsim {

namespace {

constexpr int kRepeatedLayers = 10;
// Clock calibration: rounds of timed calls that do nothing; the median round counts.
constexpr int kCalibrationRounds = 7;
constexpr int kCalibrationCalls = 20000;

void BuildProject(Host& host, int layers, LayerType type) {
  host.SetComposition(1920, 1080, {0, 1});
  for (int i = 0; i < layers; ++i) {
    LayerSpec spec;
    spec.name = "L" + std::to_string(i + 1);
    spec.type = type;
    if (type == LayerType::kAV) {
      spec.sourceWidth = 160 + (i % 7) * 10;
      spec.sourceHeight = 120 + (i % 5) * 10;
    }
    host.AddLayer(spec);
  }
  LayerSpec camera;
  camera.name = "Camera";
  camera.type = LayerType::kCamera;
  camera.selected = false;
  camera.position = {960, 540, -2000, 0};
  host.AddLayer(camera);
}

bool Set(Host& host, const BenchStep& step) {
  ItemInfo item = host.Item(step.first);
  if (item.kind == ItemKind::kTextEdit) return host.Type(step.first, step.second);
  return host.SetChecked(step.first, step.second == "1");
}

bool FindLayout(const std::string& tool, const std::string& name, BenchLayout* layout) {
  for (const BenchLayout& l : LayoutsOf(tool))
    if (l.name == name) return *layout = l, true;
  return false;
}

void Print(const BenchResult& result) {
  std::string line = "@result " + ToJson(result).dump() + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

ClockCost MedianClockCost(Host& host) {
  std::vector<ClockCost> rounds;
  for (int i = 0; i < kCalibrationRounds; ++i) rounds.push_back(host.MeasureClockCost(kCalibrationCalls));
  std::sort(rounds.begin(), rounds.end(),
            [](const ClockCost& a, const ClockCost& b) { return a.perCall < b.perCall; });
  return rounds[rounds.size() / 2];
}

}  // namespace

nlohmann::ordered_json ToJson(const BenchResult& r) {
  nlohmann::ordered_json j;
  j["timedOut"] = r.timedOut;
  j["problem"] = r.problem;
  j["layers"] = r.layers;
  j["repeatCount"] = r.repeatCount;
  j["written"] = r.written;
  j["hostCalls"] = r.hostCalls;
  j["applySeconds"] = r.applySeconds;
  j["measuredHostSeconds"] = r.measuredHostSeconds;
  j["measuredPluginSeconds"] = r.measuredPluginSeconds;
  j["clockPerCallSeconds"] = r.clock.perCall;
  j["clockInHostPerCallSeconds"] = r.clock.inHost;
  j["clockHostFrames"] = r.clock.hostFrames;
  j["clockPluginFrames"] = r.clock.pluginFrames;
  j["clockSeconds"] = r.clock.Seconds();
  j["hostSeconds"] = r.hostSeconds;
  j["pluginSeconds"] = r.pluginSeconds;
  j["peakHeapBytes"] = r.peakHeapBytes;
  return j;
}

BenchResult ResultFromJson(const nlohmann::json& j) {
  BenchResult r;
  r.timedOut = j.value("timedOut", false);
  r.problem = j.value("problem", "");
  r.layers = j.value("layers", 0);
  r.repeatCount = j.value("repeatCount", 0);
  r.written = j.value("written", int64_t{0});
  r.hostCalls = j.value("hostCalls", int64_t{0});
  r.applySeconds = j.value("applySeconds", 0.0);
  r.measuredHostSeconds = j.value("measuredHostSeconds", 0.0);
  r.measuredPluginSeconds = j.value("measuredPluginSeconds", 0.0);
  r.clock.perCall = j.value("clockPerCallSeconds", 0.0);
  r.clock.inHost = j.value("clockInHostPerCallSeconds", 0.0);
  r.clock.hostFrames = j.value("clockHostFrames", int64_t{0});
  r.clock.pluginFrames = j.value("clockPluginFrames", int64_t{0});
  r.hostSeconds = j.value("hostSeconds", 0.0);
  r.pluginSeconds = j.value("pluginSeconds", 0.0);
  r.peakHeapBytes = j.value("peakHeapBytes", int64_t{0});
  return r;
}

int RunBenchCase(const BenchCase& c) {
  BenchResult result;
  result.layers = c.repeats ? kRepeatedLayers : c.records;
  result.repeatCount = c.repeats ? c.records / kRepeatedLayers - 1 : 0;
  BenchLayout layout;
  if (!FindLayout(c.tool, c.layout, &layout)) {
    result.problem = "no layout \"" + c.layout + "\" for " + c.tool;
    Print(result);
    return 0;
  }
  Host host;
  host.KeepCalls(false);  // counted only: a 10000-copy Apply makes 100 million
  host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  for (const auto& [suite, version] : layout.withheld) host.Withhold(suite, version);
  BuildProject(host, result.layers, layout.layerType);
  std::string error;
  if (!host.Load(c.plugin, &error)) {
    result.problem = "the plug-in could not be loaded: " + error;
    Print(result);
    return 0;
  }
  bool metered = HeapMeter::Attach(host.PluginModule());
  host.RunEntry();
  host.PickCommand();
  host.RunIdle();
  // Repeat Layers first: it enables Repeat Sequentially.
  if (result.repeatCount > 0) {
    host.SetChecked(items::kRepeatLayers, true);
    host.Type(items::kRepeatCount, std::to_string(result.repeatCount));
  }
  for (const BenchStep& step : layout.steps) {
    if (!Set(host, step)) result.problem = "item " + std::to_string(step.first) + " could not be set";
  }
  for (int i = 0; i < layout.appliesBefore; ++i) host.Click(items::kApply);
  host.RunIdle();
  if (!result.problem.empty()) {
    Print(result);
    return 0;
  }
  const ClockCost cost = MedianClockCost(host);
  const size_t calls = host.CallCount();
  const double hostBefore = host.HostCallSeconds();
  const double pluginBefore = host.Clock().PluginSeconds();
  const int64_t hostFrames = host.Clock().HostFrames();
  const int64_t pluginFrames = host.Clock().PluginFrames();
  const int64_t positions = host.ValuesSet(kStreamPosition);
  {
    Watchdog watchdog(c.limitSeconds, "Apply");
    HeapMeter::ResetPeak();
    const double start = WallSeconds();
    host.Click(items::kApply);
    result.applySeconds = WallSeconds() - start;
  }
  result.measuredHostSeconds = host.HostCallSeconds() - hostBefore;
  result.measuredPluginSeconds = host.Clock().PluginSeconds() - pluginBefore;
  result.clock.perCall = cost.perCall;
  result.clock.inHost = cost.inside;
  result.clock.hostFrames = host.Clock().HostFrames() - hostFrames;
  result.clock.pluginFrames = host.Clock().PluginFrames() - pluginFrames;
  result.hostSeconds = result.measuredHostSeconds - result.clock.BookedToHost();
  result.pluginSeconds = result.measuredPluginSeconds - (result.clock.Seconds() - result.clock.BookedToHost());
  result.written = host.ValuesSet(kStreamPosition) - positions;
  result.hostCalls = static_cast<int64_t>(host.CallCount() - calls);
  result.peakHeapBytes = metered ? HeapMeter::PeakSinceReset() : -1;
  Print(result);
  host.RunDeath();
  host.Unload();
  return 0;
}

}  // namespace hostsim
