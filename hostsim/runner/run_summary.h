// The short table a person reads after a run: per layer its name, type, Position,
// Orientation, X/Y/Z Rotation and Scale to 0.01 (before -> after where it changed), the
// streams with keys and what is a copy; then undo groups, warnings and violations.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "scene.h"

namespace hostsim {

// From the scene as given and the result document it played to.
std::string RunSummary(const Scene& scene, const nlohmann::ordered_json& result);

}  // namespace hostsim
