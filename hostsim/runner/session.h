// Plays a scene through the simulated host as one host session and gives the result
// document (format 1).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "host.h"
#include "scene.h"

namespace hostsim {

// Sets the host up as the scene describes, before any plug-in is loaded.
void BuildProject(const Scene& scene, Host& host);

// False with a reason when the plug-in cannot be loaded; otherwise true, whatever the
// plug-in did.
bool PlayScene(const Scene& scene, const std::string& plugin_path, nlohmann::ordered_json* result,
               std::string* error);

}  // namespace hostsim
