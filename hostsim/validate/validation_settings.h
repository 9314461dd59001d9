// What one validation run was asked for.
#pragma once

#include <cstdint>
#include <string>

namespace hostsim {

struct ValidationSettings {
  std::string plugin;
  uint64_t seed = 1;
  int rounds = 20;  // fuzz rounds
  double hangSeconds = 60;  // an Apply still running after this long is a hang
};

}  // namespace hostsim
