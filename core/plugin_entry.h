// Where the host meets the deliverable: the exported entry, run once after loading.
#pragma once

#include <cstdint>

#include "hostapi.h"

extern "C" __declspec(dllexport) HostError PluginEntry(const BasicSuite* basic, int32_t majorVersion,
                                                        int32_t minorVersion, int32_t pluginId,
                                                        void** globalRefcon);

// Start-up step of PluginEntry: acquires the long-lived suites and creates gMainDlg.
// 0, or the code that kept the object from being made.
int32_t CreateMainDlg();
