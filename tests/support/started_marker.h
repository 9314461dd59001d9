// The test launcher (scripts/wine-test-launcher) starts a process again only when the file
// TEST_STARTED_MARKER names never appeared: the process then never ran, which wine under
// load sometimes does. Every program the launcher runs calls this first thing in main.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void TellTheLauncherWeStarted() {
  const char* marker = std::getenv("TEST_STARTED_MARKER");
  if (!marker) return;
  if (std::FILE* file = std::fopen(marker, "w")) std::fclose(file);
}
