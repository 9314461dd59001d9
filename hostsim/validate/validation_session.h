// One host session of a validation case: a fresh host, the plug-in loaded into it, the
// user's way through its dialog, and at the end the checks that hold after any session.
// Failures go to the running case (protocol::Fail).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host.h"
#include "validation_settings.h"

namespace hostsim {

// A violation the case brought about itself, which the plug-in could not have avoided.
using ExcusedViolation = std::function<bool(const Violation&)>;

// The texts a plug-in reports by design when the host refuses a registration.
const std::vector<std::string>& RegistrationReports();

class ValidationSession {
 public:
  // Without panel the host offers no workspace panel suite, so the dialog floats.
  ValidationSession(const ValidationSettings& settings, bool panel);

  Host& host() { return host_; }
  bool panel() const { return panel_; }

  // Loads the DLL: false and a failure when it cannot be loaded.
  bool Load();
  // Load, then the entry.
  bool Start();
  // The user picks the menu command (the floating dialog shows or the panel opens), then
  // the host idles.
  void OpenDialog();
  // One click on Apply, bounded by the hang watchdog; true when it changed the project.
  bool Apply();
  // The host shuts the plug-in down: the death hook, which must take every dialog window
  // down with it, then unload, then the checks of the host's record. Reports outside
  // allowed_reports are failures.
  void Finish(const std::vector<std::string>& allowed_reports = {}, const ExcusedViolation& excused = nullptr);

 private:
  const ValidationSettings& settings_;
  bool panel_;
  Host host_;
};

// The checks of the host's record after unload: no violation, every undo group ended, no
// report but the allowed ones, no non-finite value in any layer.
void CheckSessionRecord(const Host& host, const std::vector<std::string>& allowed_reports,
                        const ExcusedViolation& excused = nullptr);

}  // namespace hostsim
