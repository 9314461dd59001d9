// The threads of this process, to tell the ones a plug-in started.
#pragma once

#include <windows.h>

#include <set>

namespace hostsim {

std::set<DWORD> ProcessThreads();

}  // namespace hostsim
