// The plug-in's dialog windows as the host finds them from outside.
#pragma once

#include <windows.h>

#include <vector>

namespace hostsim {

// Every window of the dialog class on this thread, top-level or inside another window.
std::vector<HWND> FindAllDialogWindows();

// Windows of this thread that still point at a dialog record of the toolkit (the window
// property "ZephADMWin"): a panel container the record was bound to, say.
std::vector<HWND> WindowsHoldingDialogRecords();

// Windows of the dialog class in this process that belong to another thread.
std::vector<HWND> DialogWindowsOfOtherThreads();

}  // namespace hostsim
