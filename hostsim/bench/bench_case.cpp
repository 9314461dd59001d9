/*
 * Runs one benchmark case and converts its result to JSON and back. RunBenchCase builds the
 * composition, loads the plug-in, opens its dialog and applies the layout's steps, then
 * MeasureApply times one click and takes the clock's estimated cost out of each side's time.
 * Counts and times are differences between two readings of the host, so the setup before the click
 * does not enter them. ToJson and ResultFromJson share their key names and must change together.
 */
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
#include "verbs.h"
#include "watchdog.h"

namespace hostsim {

namespace {

constexpr int kRepeatedLayers = 10;
// Clock calibration: rounds of timed calls that do nothing; the median round counts.
constexpr int kCalibrationRounds = 7;
constexpr int kCalibrationCalls = 20000;

// Varies the AV source sizes so that neighbouring layers differ: i = 8 gives 170 x 150, and the
// pairs repeat after 35 layers. Other layer types keep the size fields of a fresh LayerSpec.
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
  // The camera is left unselected, so it adds nothing to the selected layers. It stands over the
  // middle of the 1920 x 1080 frame.
  LayerSpec camera;
  camera.name = "Camera";
  camera.type = LayerType::kCamera;
  camera.selected = false;
  camera.position = {960, 540, -2000, 0};
  host.AddLayer(camera);
}

// Items other than text edits are treated as check boxes, where only "1" checks and any other
// string unchecks.
bool Set(Host& host, const BenchStep& step) {
  ItemInfo item = host.Item(step.first);
  if (item.kind == ItemKind::kTextEdit) return host.Type(step.first, step.second);
  return host.SetChecked(step.first, step.second == "1");
}

// The first layout of that name wins. *layout is written only on success.
bool FindLayout(const std::string& tool, const std::string& name, BenchLayout* layout) {
  for (const BenchLayout& l : LayoutsOf(tool))
    if (l.name == name) return *layout = l, true;
  return false;
}

// dump() without an indent escapes line breaks inside strings, so the result stays on one line
// whatever the problem text holds.
void Print(const BenchResult& result) {
  std::string line = "@result " + ToJson(result).dump() + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

// Sorts whole rounds by perCall and returns the fourth of seven, so inside and perCall come from
// the same round and their difference stays meaningful.
ClockCost MedianClockCost(Host& host) {
  std::vector<ClockCost> rounds;
  for (int i = 0; i < kCalibrationRounds; ++i) rounds.push_back(host.MeasureClockCost(kCalibrationCalls));
  std::sort(rounds.begin(), rounds.end(),
            [](const ClockCost& a, const ClockCost& b) { return a.perCall < b.perCall; });
  return rounds[rounds.size() / 2];
}

// "none" stands for outside every frame.
constexpr const char* kSideNames[kClockSides + 1] = {"host", "plugin", "platform", "none"};

// Writes keys such as "plugin>host" and leaves out zero counts; FramesFromJson reads a missing key
// as 0. kSideNames is indexed by ClockSide values, so its order must follow them.
nlohmann::ordered_json FramesJson(const ClockShare& clock) {
  nlohmann::ordered_json frames = nlohmann::ordered_json::object();
  for (int from = 0; from <= kClockSides; ++from)
    for (int into = 0; into < kClockSides; ++into)
      if (clock.frames[from][into] > 0)
        frames[std::string(kSideNames[from]) + ">" + kSideNames[into]] = clock.frames[from][into];
  return frames;
}

void FramesFromJson(const nlohmann::json& frames, ClockShare* clock) {
  if (!frames.is_object()) return;
  for (int from = 0; from <= kClockSides; ++from)
    for (int into = 0; into < kClockSides; ++into)
      clock->frames[from][into] =
          frames.value(std::string(kSideNames[from]) + ">" + kSideNames[into], int64_t{0});
}

// The frames entered during the Apply, from the clock's counts before and after.
void CountFrames(const HostClock& before, const HostClock& after, ClockShare* clock) {
  for (int from = 0; from <= kClockSides; ++from) {
    const ClockSide side = static_cast<ClockSide>(from);
    // The extra last row asks with a null outer side, which counts the frames entered from outside
    // every frame.
    const ClockSide* outer = from < kClockSides ? &side : nullptr;
    for (int into = 0; into < kClockSides; ++into) {
      const ClockSide inner = static_cast<ClockSide>(into);
      clock->frames[from][into] = after.Frames(outer, inner) - before.Frames(outer, inner);
    }
  }
}

}  // namespace

int64_t ClockShare::FrameCount() const {
  int64_t count = 0;
  for (const auto& from : frames)
    for (int64_t n : from) count += n;
  return count;
}

// With inside 2, outside 3, 100 frames plugin>host and one platform>plugin, the host is booked
// 200, the plug-in 1 * 2 + 100 * 3 = 302 and the platform 3, together the 505 of Seconds(). For
// frames entered from "none" the outside part is booked to no side.
double ClockShare::BookedTo(ClockSide side) const {
  const int s = static_cast<int>(side);
  int64_t into = 0, around = 0;
  for (int from = 0; from <= kClockSides; ++from) into += frames[from][s];
  for (int n = 0; n < kClockSides; ++n) around += frames[s][n];
  return inside * static_cast<double>(into) + outside * static_cast<double>(around);
}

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
  j["measuredPlatformSeconds"] = r.measuredPlatformSeconds;
  j["clockInsideSeconds"] = r.clock.inside;
  j["clockOutsideSeconds"] = r.clock.outside;
  j["clockFrames"] = FramesJson(r.clock);
  // Derived from the fields above; ResultFromJson does not read it, because Seconds() computes it
  // again.
  j["clockSeconds"] = r.clock.Seconds();
  j["hostSeconds"] = r.hostSeconds;
  j["pluginSeconds"] = r.pluginSeconds;
  j["platformSeconds"] = r.platformSeconds;
  j["peakHeapBytes"] = r.peakHeapBytes;
  return j;
}

// A missing key gives the default beside it, but j must be an object, since value() throws on
// other kinds of JSON.
BenchResult ResultFromJson(const nlohmann::json& j) {
  BenchResult r;
  r.timedOut = j.value("timedOut", false);
  r.problem = j.value("problem", "");
  r.layers = j.value("layers", 0);
  r.repeatCount = j.value("repeatCount", 0);
  // The default's type sets the type value() returns: a plain 0 would narrow the count to int.
  r.written = j.value("written", int64_t{0});
  r.hostCalls = j.value("hostCalls", int64_t{0});
  r.applySeconds = j.value("applySeconds", 0.0);
  r.measuredHostSeconds = j.value("measuredHostSeconds", 0.0);
  r.measuredPluginSeconds = j.value("measuredPluginSeconds", 0.0);
  r.measuredPlatformSeconds = j.value("measuredPlatformSeconds", 0.0);
  r.clock.inside = j.value("clockInsideSeconds", 0.0);
  r.clock.outside = j.value("clockOutsideSeconds", 0.0);
  if (j.contains("clockFrames")) FramesFromJson(j["clockFrames"], &r.clock);
  r.hostSeconds = j.value("hostSeconds", 0.0);
  r.pluginSeconds = j.value("pluginSeconds", 0.0);
  r.platformSeconds = j.value("platformSeconds", 0.0);
  r.peakHeapBytes = j.value("peakHeapBytes", int64_t{0});
  return r;
}

namespace {

// The Apply measured: the click, end to end, and each side's time with its share of the
// clock taken out.
void MeasureApply(Host& host, const BenchCase& c, BenchResult* result) {
  // Calibrated before the readings below, so its own calls are not counted as the Apply's.
  const ClockCost cost = MedianClockCost(host);
  const size_t calls = host.CallCount();
  // Has to be a copy: the click moves the host's clock on.
  const HostClock before = host.Clock();
  const int64_t positions = host.ValuesSet(kStreamPosition);
  {
    // The block ends the watchdog's life right after the click, so the limit does not cover the
    // bookkeeping below.
    Watchdog watchdog(c.limitSeconds, "Apply");
    HeapMeter::ResetPeak();
    const double start = WallSeconds();
    host.Click(items::kApply);
    // Stays uncorrected: this wall time still includes the clock's cost.
    result->applySeconds = WallSeconds() - start;
  }
  const HostClock& after = host.Clock();
  result->measuredHostSeconds = after.Seconds() - before.Seconds();
  result->measuredPluginSeconds = after.PluginSeconds() - before.PluginSeconds();
  result->measuredPlatformSeconds = after.PlatformSeconds() - before.PlatformSeconds();
  result->clock.inside = cost.inside;
  result->clock.outside = cost.perCall - cost.inside;
  CountFrames(before, after, &result->clock);
  // The correction is an estimate and is not clamped, so a side with very little time can come out
  // slightly below zero.
  result->hostSeconds = result->measuredHostSeconds - result->clock.BookedTo(ClockSide::kHost);
  result->pluginSeconds = result->measuredPluginSeconds - result->clock.BookedTo(ClockSide::kPlugin);
  result->platformSeconds = result->measuredPlatformSeconds - result->clock.BookedTo(ClockSide::kPlatform);
  result->written = host.ValuesSet(kStreamPosition) - positions;
  result->hostCalls = static_cast<int64_t>(host.CallCount() - calls);
}

}  // namespace

int RunBenchCase(const BenchCase& c) {
  std::printf("%s\n", kCaseStartedLine);
  std::fflush(stdout);
  BenchResult result;
  result.layers = c.repeats ? kRepeatedLayers : c.records;
  // The selected layers count as the first set: 100 records give 10 layers and a repeat count of
  // 9. The division drops a remainder, so 105 records also give 9.
  result.repeatCount = c.repeats ? c.records / kRepeatedLayers - 1 : 0;
  BenchLayout layout;
  if (!FindLayout(c.tool, c.layout, &layout)) {
    result.problem = "no layout \"" + c.layout + "\" for " + c.tool;
    Print(result);
    return kExitInternal;
  }
  HostOptions options;
  options.separatePlatformTime = true;
  Host host(options);
  host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  for (const auto& [suite, version] : layout.withheld) host.Withhold(suite, version);
  BuildProject(host, result.layers, layout.layerType);
  std::string error;
  if (!host.Load(c.plugin, &error)) {
    result.problem = "the plug-in could not be loaded: " + error;
    Print(result);
    return kExitBadInput;
  }
  // Needs the loaded module, and comes before RunEntry so that the meter is in place when the
  // entry runs.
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
    // The remaining steps are still tried; with several failures the last one is reported.
    if (!Set(host, step)) result.problem = "item " + std::to_string(step.first) + " could not be set";
  }
  for (int i = 0; i < layout.appliesBefore; ++i) host.Click(items::kApply);
  host.RunIdle();
  if (!result.problem.empty()) {
    Print(result);
    return kExitInternal;
  }
  MeasureApply(host, c, &result);
  // -1 marks a heap that could not be metered, as distinct from a growth of 0.
  result.peakHeapBytes = metered ? HeapMeter::PeakSinceReset() : -1;
  // Printed before the shutdown, so a failure in the death hook or the unload cannot lose the
  // numbers.
  Print(result);
  host.RunDeath();
  host.Unload();
  return kExitDone;
}

}  // namespace hostsim
