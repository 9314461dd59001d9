// What one validation run was asked for.
#pragma once

#include <cstdint>
#include <string>

namespace hostsim {

struct ValidationSettings {
  std::string plugin;
  uint64_t seed = 1;
  int rounds = 20;  // fuzz rounds
  double hangSeconds = 60;  // an Apply that makes no host call this long is stuck, one still running is too slow
  // The worker that begins the run: when its first load of the plug-in fails, the plug-in
  // cannot be loaded at all (bad input), and the run ends there.
  bool beginsRun = false;
};

}  // namespace hostsim
