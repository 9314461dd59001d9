// The name a parameterised test gives an example scene: its file name less ".json", with
// every character gtest does not take in a name made "_".
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "deliverables.h"

inline std::string ExampleTestName(const ::testing::TestParamInfo<ExampleScene>& info) {
  std::string name = info.param.path;
  name = name.substr(name.find_last_of("/\\") + 1);
  name = name.substr(0, name.size() - 5);  // .json
  std::string id;
  for (char c : name) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return id;
}
