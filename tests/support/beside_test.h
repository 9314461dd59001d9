// Where the tests find the plug-ins they load: beside the test executable.
#pragma once

#include <windows.h>

#include <string>

// The path of a file in the running test executable's folder.
inline std::string BesideTest(const std::string& file) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string test(path);
  return test.substr(0, test.find_last_of("\\/") + 1) + file;
}
