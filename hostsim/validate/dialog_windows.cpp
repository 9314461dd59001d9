/*
 * Lists windows by running the Win32 enumerators with callbacks that append to a vector, whose
 * address travels in the LPARAM. The enumerators return only when they have finished, so a local
 * vector can serve. A search starts from the current thread's windows or from the top-level
 * windows of the desktop, and the results are filtered by class, property or owner.
 */
#include "dialog_windows.h"

#include <cstring>

#include "dialog_view.h"

namespace hostsim {

namespace {

constexpr const char* kDialogRecordProperty = "ZephADMWin";

BOOL CALLBACK CollectAny(HWND window, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

BOOL CALLBACK CollectTree(HWND window, LPARAM found) {
  CollectAny(window, found);
  // EnumChildWindows visits nested children too, so the callback need not recurse.
  EnumChildWindows(window, CollectAny, found);
  return TRUE;
}

bool IsDialogClass(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return std::strcmp(name, kDialogClassName) == 0;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM found) {
  if (IsDialogClass(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  // Returning TRUE for a window of another class as well keeps the enumeration going; FALSE would
  // end it there.
  return TRUE;
}

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM found) {
  CollectChild(window, found);
  EnumChildWindows(window, CollectChild, found);
  return TRUE;
}

}  // namespace

std::vector<HWND> FindAllDialogWindows() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), CollectTopLevel, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::vector<HWND> WindowsHoldingDialogRecords() {
  std::vector<HWND> all;
  EnumThreadWindows(GetCurrentThreadId(), CollectTree, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> holding;
  for (HWND window : all)
    if (GetPropA(window, kDialogRecordProperty)) holding.push_back(window);
  return holding;
}

std::vector<HWND> DialogWindowsOfOtherThreads() {
  std::vector<HWND> all;
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> foreign;
  for (HWND window : all) {
    DWORD process = 0;
    DWORD thread = GetWindowThreadProcessId(window, &process);
    // EnumWindows also gives windows of other processes, so the process is compared as well as the
    // thread.
    if (process == GetCurrentProcessId() && thread != GetCurrentThreadId()) foreign.push_back(window);
  }
  return foreign;
}

}  // namespace hostsim
