// threading: every call the plug-in makes arrives on the host's thread, its windows belong
// to that thread, and no thread it might start outlives the call that started it.
#include <functional>

#include "case_table.h"
#include "checks.h"
#include "common_items.h"
#include "dialog_windows.h"
#include "process_threads.h"
#include "protocol.h"
#include "standard_project.h"
#include "validation_session.h"

namespace hostsim {

namespace {

// Runs one step of the session and fails when it left a thread of its own running.
class ThreadWatch {
 public:
  ThreadWatch() : before_(ProcessThreads()) {}
  void Step(const std::string& what, const std::function<void()>& step) {
    step();
    std::set<DWORD> now = ProcessThreads();
    for (DWORD thread : now)
      if (!before_.count(thread))
        protocol::Fail("thread " + std::to_string(thread) + " started during " + what + " was still running after it returned");
    before_ = now;
    if (!DialogWindowsOfOtherThreads().empty())
      protocol::Fail("after " + what + " a dialog window belonged to another thread than the host's");
  }

 private:
  std::set<DWORD> before_;
};

void Session(const ValidationSettings& settings, bool panel) {
  ValidationSession session(settings, panel);
  Host& host = session.host();
  AddStandardLayers(host);
  ThreadWatch watch;
  bool started = false;
  watch.Step("loading and the entry", [&] { started = session.Start(); });
  if (!started) return;
  watch.Step("the command", [&] { host.PickCommand(); });
  watch.Step("the idle hook", [&] { host.RunIdle(); });
  watch.Step("the user's settings", [&] { host.SetChecked(items::kRepeatLayers, true); });
  watch.Step("the update-menu hook", [&] { host.RunUpdateMenu(); });
  watch.Step("Apply", [&] { session.Apply(); });
  watch.Step("Apply again", [&] { session.Apply(); });
  watch.Step("closing the dialog", [&] { host.CloseDialog(); });
  watch.Step("the death hook and unload", [&] { session.Finish(); });
  if (host.CountViolations(kCheckWrongThread) > 0)
    protocol::Fail(std::to_string(host.CountViolations(kCheckWrongThread)) + " host call(s) came from another thread");
}

}  // namespace

std::unique_ptr<CheckGroup> MakeThreadingCheck(const ValidationSettings& settings) {
  const ValidationSettings* s = &settings;
  std::vector<TableCase> cases = {
      {"a floating session with two Applies", [s] { Session(*s, false); }},
      {"a panel session with two Applies", [s] { Session(*s, true); }},
  };
  return std::make_unique<TableCheck>("threading", std::move(cases));
}

}  // namespace hostsim
