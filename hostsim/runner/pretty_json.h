// JSON for people and programs alike: objects one key a line, arrays of plain values on
// one line.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace hostsim {

std::string PrettyJson(const nlohmann::ordered_json& value);

}  // namespace hostsim
