// Files the build puts next to the test executable.
#pragma once

#include <windows.h>

#include <string>

inline std::string BesideTest(const std::string& file) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path);
  return dir.substr(0, dir.find_last_of("\\/") + 1) + file;
}
