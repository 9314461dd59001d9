// The summary a person reads after a run, in lines of at most kSummaryWidth characters: per
// layer its name and type, then Position (px), Orientation (degrees, each angle 0 to 360 as
// the host shows it), X/Y/Z Rotation (degrees) and Scale (%) to 0.01, "before -> after"
// where the session changed a value (with as many more digits as a change needs to show)
// and each key with its time and value; then what the plug-in reported to the user, the
// undo groups, warnings and violations. Control characters of any text are escaped.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "scene.h"

namespace hostsim {

constexpr size_t kSummaryWidth = 120;

// From the scene as given and the result document it played to.
std::string RunSummary(const Scene& scene, const nlohmann::ordered_json& result);

}  // namespace hostsim
