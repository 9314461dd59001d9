// Plays a scene through the simulated host as one host session and gives the result
// document (format 1).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "scene.h"

namespace hostsim {

// False with a reason when the plug-in cannot be loaded; otherwise true, whatever the
// plug-in did.
bool PlayScene(const Scene& scene, const std::string& plugin_path, nlohmann::ordered_json* result,
               std::string* error);

}  // namespace hostsim
