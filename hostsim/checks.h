// The strict host's named checks. Every misuse of the host interface is recorded as a
// violation: the check's name and a one-line reason that says what happened where.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

// A suite acquired and not released when the outermost call into the plug-in returned
// (the panel and application suites may be held until the death hook returns).
static constexpr const char* kCheckSuiteLeak = "suite-leak";
// A release of a suite the plug-in does not hold.
static constexpr const char* kCheckUnmatchedRelease = "unmatched-release";
// An operation of a suite the plug-in does not hold (used before acquiring or after releasing).
static constexpr const char* kCheckSuiteNotHeld = "suite-not-held";
// A stream still open when the plug-in is unloaded.
static constexpr const char* kCheckStreamLeak = "stream-leak";
// A collection still alive after a call returned (the newest selection collection may
// live until unload), or any collection alive at unload.
static constexpr const char* kCheckCollectionLeak = "collection-leak";
// A handle the host never gave, one already disposed or deleted, or one of another kind.
static constexpr const char* kCheckBadHandle = "bad-handle";
// An undo group ended without being started, or still open when a call returned.
static constexpr const char* kCheckUnbalancedUndo = "unbalanced-undo";
// A project change while no undo group was open.
static constexpr const char* kCheckChangeOutsideUndo = "change-outside-undo";
// NaN or infinity written into a stream (the host refuses the write).
static constexpr const char* kCheckNonFinite = "non-finite-value";
// A host call from a thread other than the one that loaded the plug-in.
static constexpr const char* kCheckWrongThread = "wrong-thread";
// A null out pointer, an unknown stream id, time mode or command, an index out of
// range, a plug-in id that is not the plug-in's.
static constexpr const char* kCheckBadArgument = "bad-argument";
// A window of the plug-in's dialog class still alive when the plug-in is unloaded.
static constexpr const char* kCheckWindowLeak = "window-leak";

struct Violation {
  std::string check;
  std::string reason;
};

}  // namespace hostsim
