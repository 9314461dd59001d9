#include "gdi_objects.h"

#include <windows.h>

#include <cstdint>

namespace hostsim {

namespace {

constexpr uintptr_t kGdiTableSize = 0x10000;

int CountTableEntries() {
  int count = 0;
  for (uintptr_t index = 1; index < kGdiTableSize; ++index)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++count;
  return count;
}

}  // namespace

int CountGdiObjects() {
  DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (reported > 0) return static_cast<int>(reported);
  // The stock objects are always there: a table with none visible cannot be read this way.
  int entries = CountTableEntries();
  return entries > 0 ? entries : -1;
}

}  // namespace hostsim
