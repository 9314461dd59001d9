#include "bench_case.h"

#include <windows.h>

#include <cstdio>

#include "bench_layouts.h"
#include "common_items.h"
#include "heap_meter.h"
#include "host.h"
#include "hostapi.h"
#include "watchdog.h"

namespace hostsim {

namespace {

constexpr int kRepeatedLayers = 10;

double Now() {
  LARGE_INTEGER t, f;
  QueryPerformanceCounter(&t);
  QueryPerformanceFrequency(&f);
  return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

void BuildProject(Host& host, int layers) {
  host.SetComposition(1920, 1080, {0, 1});
  for (int i = 0; i < layers; ++i) {
    LayerSpec spec;
    spec.name = "L" + std::to_string(i + 1);
    spec.sourceWidth = 160 + (i % 7) * 10;
    spec.sourceHeight = 120 + (i % 5) * 10;
    host.AddLayer(spec);
  }
  LayerSpec camera;
  camera.name = "Camera";
  camera.type = LayerType::kCamera;
  camera.selected = false;
  camera.position = {960, 540, -2000, 0};
  host.AddLayer(camera);
}

void Set(Host& host, const BenchStep& step) {
  ItemInfo item = host.Item(step.first);
  if (item.kind == ItemKind::kTextEdit) host.Type(step.first, step.second);
  else host.SetChecked(step.first, step.second == "1");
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

}  // namespace

nlohmann::ordered_json ToJson(const BenchResult& r) {
  nlohmann::ordered_json j;
  j["timedOut"] = r.timedOut;
  j["problem"] = r.problem;
  j["layers"] = r.layers;
  j["repeatCount"] = r.repeatCount;
  j["hostCalls"] = r.hostCalls;
  j["applySeconds"] = r.applySeconds;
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
  r.hostCalls = j.value("hostCalls", int64_t{0});
  r.applySeconds = j.value("applySeconds", 0.0);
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
  BuildProject(host, result.layers);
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
  for (const BenchStep& step : layout.steps) Set(host, step);
  if (result.repeatCount > 0) {
    host.SetChecked(items::kRepeatLayers, true);
    host.Type(items::kRepeatCount, std::to_string(result.repeatCount));
  }
  host.RunIdle();
  size_t calls = host.CallCount();
  double host_time = host.HostCallSeconds();
  HeapMeter::ResetPeak();
  double start = Now();
  {
    Watchdog watchdog(c.limitSeconds, "Apply");
    host.Click(items::kApply);
  }
  result.applySeconds = Now() - start;
  result.hostSeconds = host.HostCallSeconds() - host_time;
  result.pluginSeconds = result.applySeconds - result.hostSeconds;
  result.hostCalls = static_cast<int64_t>(host.CallCount() - calls);
  result.peakHeapBytes = metered ? HeapMeter::PeakSinceReset() : -1;
  Print(result);
  host.RunDeath();
  host.Unload();
  return 0;
}

}  // namespace hostsim
