/*
 * Finds the plug-in's surviving windows on the calling thread, by class name or by a window
 * procedure inside the DLL's image, then reports and destroys them. The module must still be
 * loaded, since its headers are read and its window procedures may run during the destruction.
 */
#include "leftover_windows.h"

#include <cstring>
#include <vector>

#include "dialog_view.h"

namespace hostsim {

namespace {

struct ModuleRange {
  uintptr_t begin;
  uintptr_t end;
  bool Contains(uintptr_t address) const { return address >= begin && address < end; }
};

// A module handle is the image's load address, so adding the size from its PE headers gives the
// end, which is exclusive.
ModuleRange RangeOf(HMODULE module) {
  auto base = reinterpret_cast<uintptr_t>(module);
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  return {base, base + nt->OptionalHeader.SizeOfImage};
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

bool IsDialogClass(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return std::strcmp(name, kDialogClassName) == 0;
}

uintptr_t ProcOf(HWND window) { return static_cast<uintptr_t>(GetWindowLongPtrA(window, GWLP_WNDPROC)); }

}  // namespace

void DestroyLeftoverWindows(HostState& host) {
  ModuleRange dll = RangeOf(host.module.module());
  HWND main = host.windows.main();
  if (main && dll.Contains(ProcOf(main))) {
    host.Violate(kCheckWindowLeak, "the host's main window still runs a window procedure of the plug-in at unload");
    SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HostWindows::MainProc()));
  }
  // The windows are gathered before any is destroyed, so the enumeration does not run over a
  // changing set. EnumThreadWindows lists top-level windows, not children.
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    // Destroying a window also destroys the windows it owns, so a later handle in the list may
    // already be gone.
    if (window == main || !IsWindow(window)) continue;
    if (!IsDialogClass(window) && !dll.Contains(ProcOf(window))) continue;
    host.Violate(kCheckWindowLeak, std::string("a window of the plug-in (class ") +
                                       (IsDialogClass(window) ? kDialogClassName : "of its own") +
                                       ") was still alive at unload; the host destroyed it");
    PluginCall call(host, "the host destroying a leftover window");
    DestroyWindow(window);
  }
}

}  // namespace hostsim
