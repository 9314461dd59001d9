// The bench verb over a case start of the caller's (a test's stand-in); BenchVerb starts
// each case as a process of this program.
#pragma once

#include <string>
#include <vector>

#include "case_process.h"

namespace hostsim {

int Bench(const std::vector<std::string>& args, const CaseStart& start);

}  // namespace hostsim
