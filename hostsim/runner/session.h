// Plays a scene through the simulated host as one host session and gives the result
// document (format 1).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "host.h"
#include "scene.h"
#include "session_watch.h"

namespace hostsim {

// Sets the host up as the scene describes, before any plug-in is loaded.
void BuildProject(const Scene& scene, Host& host);

// False with a reason when the plug-in cannot be loaded or no window can be made (no
// display); otherwise true, whatever the plug-in did. A watch, when given, sees the host
// before the first Apply and after the last step.
bool PlayScene(const Scene& scene, const std::string& plugin_path, nlohmann::ordered_json* result,
               std::string* error, SessionWatch* watch = nullptr);

// The one line a run without a display ends with.
extern const char* const kNoDisplayMessage;

}  // namespace hostsim
