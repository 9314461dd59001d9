/*
 * Drives one plug-in through a host session and turns what the host recorded into failures of the
 * running case. A case calls Start, OpenDialog and Apply as it needs them and Finish last. Finish
 * shuts the plug-in down and then goes through the host's record, which therefore has to outlast
 * the unload. Apply runs under a Watchdog that questions the same host from another thread.
 */
#include "validation_session.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "dialog_windows.h"
#include "common_items.h"
#include "hostapi.h"
#include "protocol.h"
#include "verbs.h"
#include "watchdog.h"

namespace hostsim {

namespace {

// The streams CheckFinite searches in each layer.
const int32_t kWrittenStreams[] = {kStreamPosition, kStreamScale, kStreamOrientation,
                                   kStreamRotationX, kStreamRotationY, kStreamRotationZ};

// Gives one failure per check name, not per violation: three violations of one check show the
// first reason and "(and 2 more)". Excused ones are only tallied; an empty excused function
// excuses none.
void CheckViolations(const Host& host, const ExcusedViolation& excused) {
  std::map<std::string, std::vector<std::string>> by_check;
  for (const Violation& v : host.Violations()) {
    if (excused && excused(v)) protocol::Tally("violations the case made unavoidable");
    else by_check[v.check].push_back(v.reason);
  }
  for (const auto& [check, reasons] : by_check) {
    std::string more = reasons.size() > 1 ? " (and " + std::to_string(reasons.size() - 1) + " more)" : "";
    protocol::Fail("violation " + check + ": " + reasons.front() + more);
  }
}

void CheckUndoGroups(const Host& host) {
  for (const UndoGroup& group : host.UndoGroups())
    if (!group.ended) protocol::Fail("undo group \"" + group.name + "\" was never ended");
}

// A report is allowed only when its whole text matches.
void CheckReports(const Host& host, const std::vector<std::string>& allowed) {
  for (const Report& report : host.Reports())
    if (std::find(allowed.begin(), allowed.end(), report.text) == allowed.end())
      protocol::Fail("reported \"" + report.text + "\" to the user");
}

bool Finite(const Vec4& v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

// Looks at the stream's value and at its keys, since a bad number may sit in a key alone. One
// failure covers a layer's stream, however many numbers are bad.
void CheckFinite(const Host& host) {
  for (LayerHandle layer : host.Layers()) {
    for (int32_t stream : kWrittenStreams) {
      StreamState state = host.Stream(layer, stream);
      bool finite = Finite(state.value);
      for (const Key& key : state.keys) finite = finite && Finite(key.value);
      if (!finite)
        protocol::Fail("layer \"" + host.Layer(layer).name + "\" holds a non-finite value in stream " +
                       std::to_string(stream));
    }
  }
}

// A total over the undo groups; Apply compares it before and after the click.
int32_t Changes(const Host& host) {
  int32_t changes = 0;
  for (const UndoGroup& group : host.UndoGroups()) changes += group.changes;
  return changes;
}

}  // namespace

const std::vector<std::string>& RegistrationReports() {
  static const std::vector<std::string> kTexts = {"Could not register death hook.", "Could not add menu item.",
                                                  "Could not register command hook."};
  return kTexts;
}

// Keeps a reference to the settings, so they must outlive the session.
ValidationSession::ValidationSession(const ValidationSettings& settings, bool panel)
    : settings_(settings), panel_(panel) {
  // Withheld before any Load, so the plug-in finds the suite missing from its entry on.
  if (!panel) host_.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
}

bool ValidationSession::Load() {
  // Shared by all sessions of the process: once one load has worked, a later failure belongs to
  // the case and not to the plug-in file.
  static bool loaded_before = false;  // in this process
  std::string error;
  if (host_.Load(settings_.plugin, &error)) {
    loaded_before = true;
    return true;
  }
  if (settings_.beginsRun && !loaded_before) {
    protocol::Unloadable(error);
    // Ends the process on the spot, so the failure below is not reported as well.
    TerminateProcess(GetCurrentProcess(), kExitBadInput);
  }
  protocol::Fail("the plug-in could not be loaded: " + error);
  return false;
}

bool ValidationSession::Start() {
  if (!Load()) return false;
  host_.RunEntry();
  return true;
}

void ValidationSession::OpenDialog() {
  host_.PickCommand();
  host_.RunIdle();
}

bool ValidationSession::Apply() {
  int32_t before = Changes(host_);
  const size_t calls_before = host_.CallCount();
  WatchedWork work;
  // The watchdog calls these functions from its own thread while the click is still running.
  // Counts are taken relative to calls_before, so earlier host calls do not show.
  work.calls = [this, calls_before] { return host_.CallCount() - calls_before; };
  work.progress = [this, calls_before] {
    Call last;
    size_t calls = host_.CallCount(&last) - calls_before;
    if (calls == 0) return std::string("it made no host call");
    return "it made " + std::to_string(calls) + " host calls, the last: " + last.detail;
  };
  work.trace = [this, calls_before] {
    const size_t calls = host_.CallCount() - calls_before;
    const std::vector<Call> latest = host_.RecentCalls();
    const size_t shown = std::min(calls, latest.size());
    // Numbers the calls from the start of this Apply. With 120 calls and 50 kept, the lines run
    // from 71 to 120. With 3 calls and 50 kept, i starts at 47 and the first number is 3 - 50 + 47
    // + 1 = 1; the unsigned wrap on the way cancels out.
    for (size_t i = latest.size() - shown; i < latest.size(); ++i)
      protocol::Trace("host call " + std::to_string(calls - latest.size() + i + 1) + ": " + latest[i].detail);
  };
  {
    // The inner scope ends the watchdog, whose destructor joins its thread, before the changes are
    // counted.
    Watchdog watchdog(settings_.hangSeconds, "Apply", std::move(work));
    host_.Click(items::kApply);
  }
  return Changes(host_) > before;
}

void ValidationSession::Finish(const std::vector<std::string>& allowed_reports, const ExcusedViolation& excused) {
  if (host_.Loaded()) {
    host_.RunDeath();
    // Windows are counted between the death hook and the unload, so what is left is what the hook
    // itself failed to remove.
    size_t left = FindAllDialogWindows().size();
    if (left > 0) protocol::Fail(std::to_string(left) + " dialog window(s) outlived the death hook");
    size_t bound = WindowsHoldingDialogRecords().size();
    if (bound > 0) protocol::Fail(std::to_string(bound) + " window(s) still pointed at a dialog record after the death hook");
    host_.Unload();
  }
  // Also runs when no plug-in is loaded, so what the host recorded up to then is still judged.
  CheckSessionRecord(host_, allowed_reports, excused);
}

void CheckSessionRecord(const Host& host, const std::vector<std::string>& allowed_reports,
                        const ExcusedViolation& excused) {
  CheckViolations(host, excused);
  CheckUndoGroups(host);
  CheckReports(host, allowed_reports);
  CheckFinite(host);
}

}  // namespace hostsim
