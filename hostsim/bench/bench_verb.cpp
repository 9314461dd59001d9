// The bench verb (the usage is in runner/main.cpp).
//
// For each tool and layout, Apply on each number of records, made of that many selected
// layers or of ten layers with Repeat Layers: records written, host calls made, the
// plug-in's own time apart from the host's, the platform's and the clock's, and the
// plug-in's peak heap. Each case runs in a process of its own (this program with --role
// case). A table on standard output, and JSON with --json. A benchmark, not a test: nothing
// here passes or fails on a time.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "bench_case.h"
#include "bench_layouts.h"
#include "bench_verb.h"
#include "case_process.h"
#include "child_process.h"
#include "host.h"
#include "hostapi.h"
#include "pretty_json.h"
#include "standard_project.h"
#include "verbs.h"
#include "watchdog.h"

namespace hostsim {

namespace {

// Serves both roles of the program: the bench that plans and prints, and the single case it starts
// as a child. A default-constructed request also supplies the defaults quoted in the help text.
struct BenchRequest {
  std::vector<std::string> plugins;
  // Run in the order given. The growth columns compare each size with the one before it, so an
  // ascending list is what makes them readable.
  std::vector<int> sizes = {10, 100, 1000, 10000};
  std::vector<bool> forms = {false, true};  // repeats?
  std::string layout;  // only this one, when given
  double limitSeconds = 120;
  int runs = 5;  // of each case; its times are the medians, so that one load spike is no reading
  std::string json;
  bool caseRole = false;
  // Used in the case role only. The parser fills records, repeats and tool; Bench copies in the
  // rest.
  BenchCase one;
};

bool ParseSizes(const std::string& text, std::vector<int>* sizes) {
  // The defaults go first, so --sizes replaces them rather than adding to them.
  sizes->clear();
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    int n = std::atoi(item.c_str());
    // An empty item reads as 0 and is refused here, so "10,,100" fails. On failure the vector
    // keeps the items read so far, and the caller must give up the request.
    if (n < 1 || n > 1000000) return false;
    sizes->push_back(n);
  }
  return !sizes->empty();
}

// Only --plugin accumulates when it is given again; for the other options the last value wins.
bool ParseBenchRequest(const std::vector<std::string>& args, BenchRequest* r, std::string* error) {
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> positional;
  // The accepted names come from the help table, so a new option needs an entry in BenchHelp as
  // well as a branch below.
  if (!SplitArguments(args, OptionNames(BenchHelp().options, false), &options, &positional, error)) return false;
  // The comma expression sets the message and then yields false as the return value; the other
  // refusals in this function use the same form.
  if (!positional.empty()) return *error = "unexpected argument " + positional.front(), false;
  for (const auto& [name, value] : options) {
    if (name == "plugin") r->plugins.push_back(value);
    else if (name == "sizes" && !ParseSizes(value, &r->sizes)) return *error = "--sizes takes numbers 1 to 1000000", false;
    else if (name == "form") {
      if (value == "layers") r->forms = {false};
      else if (value == "repeats") r->forms = {true};
      else if (value == "both") r->forms = {false, true};
      else return *error = "--form takes layers, repeats or both", false;
    } else if (name == "layout") r->layout = value;
    else if (name == "runs") {
      r->runs = std::atoi(value.c_str());
      if (r->runs < 1 || r->runs > 99) return *error = "--runs takes 1 to 99", false;
    } else if (name == "limit-seconds") {
      r->limitSeconds = std::atof(value.c_str());
      // Written as a negated comparison so that a NaN, which atof can return for "nan", is refused
      // too: each comparison with NaN is false.
      if (!(r->limitSeconds >= 1)) return *error = "--limit-seconds takes at least 1", false;
    } else if (name == "json") r->json = value;
    else if (name == "role") r->caseRole = value == "case";
    else if (name == "records") r->one.records = std::atoi(value.c_str());
    else if (name == "repeats") r->one.repeats = value == "yes";
    else if (name == "tool") r->one.tool = value;
  }
  // The case role needs this as well, since Bench takes the first plug-in without looking whether
  // there is one.
  if (r->plugins.empty()) return *error = "give at least one --plugin PATH", false;
  return true;
}

// The plug-in's tool name, from a session of its own; false with the reason when the
// plug-in cannot be loaded.
bool ProbeToolName(const std::string& plugin, std::string* tool, std::string* error) {
  // Unlike the timed cases, this session loads the plug-in into the bench's own process, so a
  // crash here ends the whole run instead of one row.
  Host host;
  host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  if (!host.Load(plugin, error)) return false;
  // The name is read between entry and death, while the plug-in is live. Death comes before the
  // unload, because its code must still be mapped when it is called.
  host.RunEntry();
  *tool = ToolName(host);
  host.RunDeath();
  host.Unload();
  return true;
}

// One series of the table: a layout in one form, over the sizes.
struct Series {
  std::string plugin;
  std::string tool;
  std::string layout;
  bool repeats = false;
  // Never empty in a plan. A repeats series leaves out sizes of 10 and below, so the defaults give
  // it 100, 1000 and 10000.
  std::vector<int> sizes;
};

// Says whether a layout is timed in the form asked for: one marked kLayersOnly runs when repeats
// is false and is skipped when it is true.
bool Runs(BenchForms forms, bool repeats) {
  if (forms == BenchForms::kLayersOnly) return !repeats;
  if (forms == BenchForms::kRepeatsOnly) return repeats;
  return true;
}

// "a, b", or each quoted: layout names hold commas themselves.
std::string Join(const std::vector<std::string>& names, bool quoted = false) {
  std::string text;
  for (const std::string& name : names)
    text += (text.empty() ? "" : ", ") + (quoted ? "\"" + name + "\"" : name);
  return text;
}

// Every series the request asks for; false with one line of reason when the plug-ins, the
// layout or the forms and sizes select none.
bool PlanSeries(const BenchRequest& r, std::vector<Series>* plan, std::string* error) {
  // Both lists exist for the error text. Names are collected before the filter on --layout, so the
  // message can offer each layout there was to choose from.
  std::vector<std::string> tools, layoutNames;
  bool layoutFound = false;
  for (const std::string& plugin : r.plugins) {
    std::string tool;
    // The right-hand side is built before the assignment, so the reason that the probe left in the
    // string survives inside the longer message.
    if (!ProbeToolName(plugin, &tool, error))
      return *error = plugin + ": the plug-in could not be loaded: " + *error, false;
    const std::vector<BenchLayout> layouts = LayoutsOf(tool);
    // One unknown tool refuses the whole request, before a case has run. The tool names in this
    // message are written out by hand, so a new row in kToolLayouts needs a change here too.
    if (layouts.empty())
      return *error = plugin + ": the bench knows no layouts of the tool \"" + tool +
                      "\" (it knows Rondaxis, Apexfold, Hoopspread)",
             false;
    tools.push_back(tool);
    for (const BenchLayout& layout : layouts) {
      layoutNames.push_back(layout.name);
      if (!r.layout.empty() && layout.name != r.layout) continue;
      // Set before forms and sizes are looked at, which keeps a misspelt name apart from a known
      // layout that has no case left.
      layoutFound = true;
      for (bool repeats : r.forms) {
        if (!Runs(layout.forms, repeats)) continue;
        Series series{plugin, tool, layout.name, repeats, {}};
        for (int records : r.sizes)
          if (!repeats || records > 10) series.sizes.push_back(records);  // ten layers make no repeat
        if (!series.sizes.empty()) plan->push_back(series);
      }
    }
  }
  if (!layoutFound)
    return *error = "--layout \"" + r.layout + "\" names no layout of " + Join(tools) + "; the layouts: " +
                    Join(layoutNames, true),
           false;
  // Reached when the layout exists but nothing of it can run. For example, "random, facing
  // outward" with --form repeats is found, but it is timed with layers only, so no series is
  // planned.
  if (plan->empty())
    return *error = "no case to run: " + (r.layout.empty() ? std::string("the layouts") : "\"" + r.layout + "\"") +
                    " in the forms asked for (repeats need more than 10 records)",
           false;
  return true;
}

// One line of the table, kept after printing for the legend and the JSON. When the result carries
// a problem, that text stands in place of the figures.
struct Row {
  std::string tool;
  std::string layout;
  bool repeats = false;
  int records = 0;
  BenchResult result;
};

CaseOutcome RunCase(const BenchRequest& r, const Series& series, int records, const CaseStart& start) {
  // The counterpart of ParseBenchRequest: option names and the words "case", "yes" and "no" must
  // match what it reads. The limit is cut to whole seconds, so 2.5 is passed as 2; as the parser
  // takes no limit below 1, the child never receives 0.
  const std::vector<std::string> args = {
      "bench", "--role", "case", "--plugin", series.plugin, "--tool", series.tool, "--layout", series.layout,
      "--records", std::to_string(records), "--repeats", series.repeats ? "yes" : "no",
      "--limit-seconds", std::to_string(static_cast<long long>(r.limitSeconds))};
  return RunCaseProcess(args, r.limitSeconds, start);
}

// Takes a copy, so sorting leaves the caller's values in place. With an even count it gives the
// upper of the two middle values: for 1, 2, 3 and 4 the index is 2 and the result 3. The vector
// must not be empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The case run r.runs times: the first run's counts, each time the median of the runs'.
CaseOutcome RunMedianCase(const BenchRequest& r, const Series& series, int records, const CaseStart& start) {
  std::vector<BenchResult> runs;
  for (int i = 0; i < r.runs; ++i) {
    CaseOutcome outcome = RunCase(r, series, records, start);
    // The first run that is not measured becomes the outcome of the whole case, and the runs
    // before it are dropped. With five runs and a timeout in the third, the row reports the
    // timeout and the last two are not started.
    if (outcome.end != CaseEnd::kMeasured) return outcome;
    runs.push_back(outcome.result);
  }
  // Begins as a copy of the first run, so whatever is not overwritten below, such as the records
  // written, the host calls and the peak heap, is that run's.
  CaseOutcome median{CaseEnd::kMeasured, runs.front()};
  // Takes the median of one field over the runs, chosen by a pointer to member. Each field is
  // handled alone, so a row's host time and own time may come from different runs and need not add
  // up exactly.
  const auto take = [&runs](double BenchResult::*field) {
    std::vector<double> values;
    for (const BenchResult& run : runs) values.push_back(run.*field);
    return Median(values);
  };
  // The clock's figures sit in a nested struct, which a pointer to a member of BenchResult cannot
  // reach, hence a second helper.
  const auto takeClock = [&runs](double ClockShare::*field) {
    std::vector<double> values;
    for (const BenchResult& run : runs) values.push_back(run.clock.*field);
    return Median(values);
  };
  // A time added to BenchResult has to be added to this list as well, or the table shows the first
  // run's value as if it were a median.
  BenchResult& m = median.result;
  m.applySeconds = take(&BenchResult::applySeconds);
  m.measuredHostSeconds = take(&BenchResult::measuredHostSeconds);
  m.measuredPluginSeconds = take(&BenchResult::measuredPluginSeconds);
  m.measuredPlatformSeconds = take(&BenchResult::measuredPlatformSeconds);
  m.hostSeconds = take(&BenchResult::hostSeconds);
  m.pluginSeconds = take(&BenchResult::pluginSeconds);
  m.platformSeconds = take(&BenchResult::platformSeconds);
  m.clock.inside = takeClock(&ClockShare::inside);
  m.clock.outside = takeClock(&ClockShare::outside);
  return median;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Gives 0 for a single record, since log 1 is 0.
double NLogN(int n) { return n * std::log(static_cast<double>(n)); }

// The plug-in's own time at this size over its time at the previous size of the same
// series, and what n log n grows by over the same sizes; 0 when there is nothing to compare.
struct Growth {
  double own = 0;
  double nLogN = 0;
};

// A row without figures on either side gives no growth, nor does a previous own time of 0 or a
// previous size below 2, both of which would divide by zero. From 100 to 1000 records n log n
// grows by 6908 / 461, about 15, whatever the base of the logarithm; an own time that grows by
// clearly more is rising faster than n log n.
Growth GrowthOf(const Row& row, const Row* previous) {
  if (!previous || previous->result.pluginSeconds <= 0 || !row.result.problem.empty() ||
      !previous->result.problem.empty() || previous->records < 2)
    return {};
  return {row.result.pluginSeconds / previous->result.pluginSeconds, NLogN(row.records) / NLogN(previous->records)};
}

// The columns are all strings, so that the heading and the rows share one format and a figure can
// be left blank or shown as "?". A new column needs a change here, in PrintHeader and in PrintRow,
// since printf does not check the arguments against a format while running.
constexpr const char* kRowFormat =
    "%-10s %-58s %-7s %7s %7s %10s %9s %9s %9s %11s %8s %6s %8s %9s %6s %7s %8s %9s\n";

void PrintHeader() {
  std::printf(kRowFormat, "tool", "layout", "form", "records", "written", "host calls", "Apply ms", "host ms",
              "own ms", "platform ms", "clock ms", "own %", "own us/w", "host us/w", "own x", "nlogn x", "heap B/w",
              "peak heap");
  // Output that goes to a file or pipe is buffered, so without the flush the heading would not
  // show until much later.
  std::fflush(stdout);
}

std::string Ms(double seconds) { return Fixed(seconds * 1e3, 2); }

void PrintRow(const Row& row, const Row* previous) {
  const BenchResult& r = row.result;
  // A failed case keeps the first four columns, so it still lines up with its neighbours, and
  // gives the rest of the line to the reason.
  if (!r.problem.empty()) {
    std::printf("%-10s %-58s %-7s %7d %s\n", row.tool.c_str(), row.layout.c_str(), row.repeats ? "repeats" : "layers",
                row.records, r.problem.c_str());
    std::fflush(stdout);
    return;
  }
  // With nothing written the divisor is 1, which avoids a division by zero; the per-record columns
  // then show the totals.
  const double written = static_cast<double>(r.written > 0 ? r.written : 1);
  const Growth growth = GrowthOf(row, previous);
  // A negative peak marks a heap figure that is not known.
  const std::string heap = r.peakHeapBytes < 0 ? "?" : Fixed(r.peakHeapBytes / 1024.0, 0) + " KB";
  const std::string heapPerRecord = r.peakHeapBytes < 0 ? "?" : Fixed(r.peakHeapBytes / written, 0);
  // The c_str() pointers refer to temporaries that live until this whole statement ends; storing
  // one in a variable beforehand would leave it dangling. With 0.002 s own time, 0.008 s host time
  // and 1000 written, the row shows own 2.00 ms, 25.0 % and 2.00 us per record.
  std::printf(kRowFormat, row.tool.c_str(), row.layout.c_str(), row.repeats ? "repeats" : "layers",
              std::to_string(row.records).c_str(), std::to_string(r.written).c_str(),
              std::to_string(r.hostCalls).c_str(), Ms(r.applySeconds).c_str(), Ms(r.hostSeconds).c_str(),
              Ms(r.pluginSeconds).c_str(), Ms(r.platformSeconds).c_str(), Ms(r.clock.Seconds()).c_str(),
              r.hostSeconds > 0 ? Fixed(100 * r.pluginSeconds / r.hostSeconds, 1).c_str() : "",
              Fixed(r.pluginSeconds * 1e6 / written, 2).c_str(), Fixed(r.hostSeconds * 1e6 / written, 2).c_str(),
              growth.own > 0 ? Fixed(growth.own, 1).c_str() : "", growth.nLogN > 0 ? Fixed(growth.nLogN, 1).c_str() : "",
              heapPerRecord.c_str(), heap.c_str());
  std::fflush(stdout);
}

// How the time was split, said once under the table.
void PrintLegend(const BenchRequest& r, const std::vector<Row>& rows) {
  // Kept in nanoseconds, from the rows that have figures.
  std::vector<double> perFrame, inside;
  for (const Row& row : rows) {
    if (!row.result.problem.empty()) continue;
    perFrame.push_back(row.result.clock.PerFrame() * 1e9);
    inside.push_back(row.result.clock.inside * 1e9);
  }
  // This text is a printf format, so a percent sign meant for the reader has to be doubled.
  std::printf(
      "\nApply ms: the click on Apply, end to end. host ms: inside host operations, from each suite\n"
      "  function's entry to its return (the host's bookkeeping and texts included). own ms: inside the\n"
      "  plug-in's hooks and dialog procedure and outside host operations. platform ms: the rest of the\n"
      "  click and of the message pump after it, the window system's handling outside the plug-in. Each\n"
      "  less its share of the clock; clock ms: what timing cost, two counter readings per frame,\n"
      "  calibrated per case on host calls that do nothing made from the plug-in's side; the rest of\n"
      "  Apply ms is the simulated host's own handling of the click. own %%: own over host. written:\n"
      "  records placed and written back (Positions set); per-record figures are per written record.\n"
      "  own x: own time over the previous size's; nlogn x: n log n over the same sizes. Times are the\n"
      "  medians of %d runs of each case.\n",
      r.runs);
  // The line is left out when no case was measured, as there would be no first or middle element
  // to read. The two lists are sorted separately, so the two medians may belong to different
  // cases.
  if (!perFrame.empty()) {
    std::sort(perFrame.begin(), perFrame.end());
    std::sort(inside.begin(), inside.end());
    std::printf("clock per frame: %s to %s ns (median %s), of which %s ns (median) fell inside the frame\n",
                Fixed(perFrame.front(), 1).c_str(), Fixed(perFrame.back(), 1).c_str(),
                Fixed(perFrame[perFrame.size() / 2], 1).c_str(), Fixed(inside[inside.size() / 2], 1).c_str());
  }
  std::fflush(stdout);
}

// The vectors run in parallel: growths[i] belongs to rows[i], which holds because RunBench appends
// to both for each case.
nlohmann::ordered_json Document(const std::vector<Row>& rows, const std::vector<Growth>& growths) {
  nlohmann::ordered_json doc;
  doc["format"] = 3;
  doc["cases"] = nlohmann::ordered_json::array();
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    nlohmann::ordered_json c;
    c["tool"] = row.tool;
    c["layout"] = row.layout;
    c["form"] = row.repeats ? "repeats" : "layers";
    c["records"] = row.records;
    nlohmann::ordered_json numbers = ToJson(row.result);
    // The result's keys are laid flat beside the ones set above, so a key of the same name in
    // ToJson would overwrite it.
    for (auto& [key, value] : numbers.items()) c[key] = value;
    // The growth keys are absent, not zero, when there is nothing to compare, as for the first
    // size of a series.
    if (growths[i].own > 0) {
      c["ownGrowth"] = growths[i].own;
      c["nLogNGrowth"] = growths[i].nLogN;
    }
    doc["cases"].push_back(c);
  }
  return doc;
}

// The file whole, or none and the reason.
bool WriteJson(const std::string& path, const std::string& text, std::string* error) {
  {
    // The inner block closes the stream before the file is deleted below; Windows would normally
    // refuse to delete a file that is still open.
    std::ofstream out(path, std::ios::binary);
    if (out) out << text;
    // The flush is part of the test: a full disk may show only when the buffer is written, and a
    // failure in the destructor would go unnoticed.
    if (out && out.flush()) return true;
  }
  *error = "the JSON could not be written to " + path + ": " + std::strerror(errno);
  // Removes what a failed write left behind, so that no reader takes a cut-off document for a
  // whole one.
  DeleteFileA(path.c_str());
  return false;
}

// What the bench's status becomes after a case: a crash is the plug-in's, a case that could
// not run the harness's; a time past the limit is a reading.
int StatusAfter(CaseEnd end, int status) {
  // The maximum keeps the status from falling when later cases succeed. When a run has both a
  // crash and a harness failure, the numerically larger exit code is the one returned.
  if (end == CaseEnd::kCrashed) return std::max(status, static_cast<int>(kExitCrashed));
  if (end == CaseEnd::kFailed || end == CaseEnd::kNeverStarted)
    return std::max(status, static_cast<int>(kExitInternal));
  return status;
}

int RunBench(const BenchRequest& r, const CaseStart& start) {
  std::vector<Series> plan;
  std::string error;
  if (!PlanSeries(r, &plan, &error)) {
    std::fprintf(stderr, "hostsim bench: %s\n", error.c_str());
    return kExitBadInput;
  }
  std::vector<Row> rows;
  std::vector<Growth> growths;
  int status = kExitDone;
  PrintHeader();
  for (const Series& series : plan) {
    // Holds the index the next row will take, which marks a series without an earlier row. With 4
    // rows present it is 4: after the first append the test below is 4 < 4 and gives null, and
    // after the second it is 4 < 5 and gives that first row.
    size_t previous = rows.size();  // none yet in this series
    for (int records : series.sizes) {
      CaseOutcome outcome = RunMedianCase(r, series, records, start);
      rows.push_back({series.tool, series.layout, series.repeats, records, outcome.result});
      // The pointer is taken after the append, because push_back may move the rows.
      const Row* before = previous < rows.size() - 1 ? &rows[previous] : nullptr;
      growths.push_back(GrowthOf(rows.back(), before));
      PrintRow(rows.back(), before);
      previous = rows.size() - 1;
      // The row is stored and printed first, so a failed case still appears in the table and the
      // JSON before the series stops.
      status = StatusAfter(outcome.end, status);
      if (outcome.end != CaseEnd::kMeasured) break;  // the next size would only take longer, or fail alike
    }
  }
  PrintLegend(r, rows);
  if (!r.json.empty()) {
    // The table is already out by now, so a failed write costs only the document, and an exit code
    // larger than that of bad input is kept.
    if (!WriteJson(r.json, PrettyJson(Document(rows, growths)), &error)) {
      std::fprintf(stderr, "hostsim bench: %s\n", error.c_str());
      return std::max(status, static_cast<int>(kExitBadInput));
    }
    std::printf("JSON written to %s\n", r.json.c_str());
  }
  if (status != kExitDone)
    std::fprintf(stderr, "hostsim bench: %s\n",
                 status == kExitCrashed ? "a case crashed (its row says how)"
                                        : "a case could not be run (its row says why): a failure of the harness");
  return status;
}

// Joins without spaces, so the default in the help text reads as --sizes would take it:
// "10,100,1000,10000".
std::string Joined(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
  return text;
}

// The inverse of what --form parses: one entry of false is "layers", one of true is "repeats", and
// two are "both".
std::string FormName(const std::vector<bool>& forms) {
  if (forms.size() != 1) return "both";
  return forms.front() ? "repeats" : "layers";
}

// The cases --layout names, from the bench's own table.
std::string LayoutList() {
  std::string text;
  for (const std::string& tool : BenchedTools()) {
    text += "layouts of " + tool + " (--layout NAME):\n";
    for (const BenchLayout& layout : LayoutsOf(tool)) {
      // A layout timed in both forms gets no mark.
      const char* only = layout.forms == BenchForms::kLayersOnly    ? " (layers only)"
                         : layout.forms == BenchForms::kRepeatsOnly ? " (repeats only)"
                                                                    : "";
      text += "  " + layout.name + only + "\n";
    }
  }
  return text;
}

}  // namespace

VerbHelp BenchHelp() {
  // The defaults quoted below are read from this object, so changing one in BenchRequest changes
  // the help text with it.
  const BenchRequest defaults;
  VerbHelp help;
  help.purpose =
      "Times one Apply per tool, layout and number of records, each case in a process of its own, and prints a "
      "table: records written, host calls, the host's time, the plug-in's own time apart from it, the "
      "platform's part of the click and the pump, the clock's, and the plug-in's peak heap. A benchmark: nothing passes or fails on a time.";
  // ParseBenchRequest takes its accepted names from this list too. The entries marked true belong
  // to the case role; dropping one would make the child refuse the command line that RunCase
  // builds.
  help.options = {
      {"plugin", "PATH", "a plug-in DLL to time; give it again for more"},
      {"sizes", "N,N...", "the numbers of records, each 1 to 1000000 (default " + Joined(defaults.sizes) + ")"},
      {"form", "layers|repeats|both",
       "layers: the records are as many selected layers; repeats: ten selected layers with Repeat Layers make up "
       "the records (sizes of 10 and below are left out); both (default " + FormName(defaults.forms) + ")"},
      {"layout", "NAME", "time only the layout NAME (the names are below; default: every layout)"},
      {"runs", "N",
       "run each case N times and take the median of its times, 1 to 99 (default " + std::to_string(defaults.runs) +
           ")"},
      {"limit-seconds", "N",
       "a case without a result after N seconds is stopped and reported, and the larger sizes of its series "
       "are left out (default " + std::to_string(static_cast<long long>(defaults.limitSeconds)) + ")"},
      {"json", "FILE", "write the cases, with every figure of the table, as a JSON document to FILE"},
      {"role", "case", "run one case in this process and print its figures", true},
      {"tool", "NAME", "the case's tool name, which chooses its layouts", true},
      {"records", "N", "the case's number of records", true},
      {"repeats", "yes|no", "the case's records made with Repeat Layers", true},
  };
  help.lists = {LayoutList()};
  // The number of tries is written out in the text below, so it has to be kept in step with
  // kCaseStartAttempts.
  help.statuses = {
      {kExitDone, "the table was made"},
      {kExitBadInput,
       "bad input: a command line that cannot be used, a plug-in that cannot be loaded or that the bench has no "
       "layouts for, a --layout that names none, or a --json file that cannot be written"},
      {kExitCrashed, "a case crashed the plug-in's process (its row says how)"},
      {kExitInternal, "a failure of the harness or the platform: a case's process could not start, after three "
                      "tries, or ended without its figures"},
  };
  return help;
}

int Bench(const std::vector<std::string>& args, const CaseStart& start) {
  BenchRequest request;
  std::string error;
  if (!ParseBenchRequest(args, &request, &error)) {
    std::fprintf(stderr, "hostsim bench: %s\n", error.c_str());
    return kExitBadInput;
  }
  // This must be decided before RunBench, or a child would plan and start cases of its own instead
  // of measuring one.
  if (request.caseRole) {
    // The parser stores these under the request because the bench role uses the same options; a
    // child is given a single plug-in, so the first is the one to time.
    request.one.plugin = request.plugins.front();
    request.one.layout = request.layout;
    request.one.limitSeconds = request.limitSeconds;
    return RunBenchCase(request.one);
  }
  return RunBench(request, start);
}

int BenchVerb(const std::vector<std::string>& args) { return Bench(args, RunSelf); }

}  // namespace hostsim
