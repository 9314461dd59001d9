// What a session did to the project, seen from outside: every layer's written properties,
// to tell changes the plug-in was entitled to from the ones it was not.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host.h"

namespace hostsim {

struct LayerState {
  std::string name;
  std::string duplicateOf;  // empty for a layer the user made
  std::map<int32_t, StreamState> streams;
};

using ProjectState = std::vector<LayerState>;  // top to bottom

ProjectState CaptureProject(const Host& host);

// The changes in `now` that are neither what the project held `before` the session nor
// what a `clean` session (the same one without the fault) wrote: each property of a layer
// of the user's holds its old or its clean value; each new layer copies a layer of the
// user's, holds values the clean session gave that layer or one of its copies, and there
// are no more of them than the clean session made.
std::vector<std::string> UnexplainedChanges(const ProjectState& before, const ProjectState& clean,
                                            const ProjectState& now);

}  // namespace hostsim
