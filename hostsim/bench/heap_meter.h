// The plug-in's own heap use: its DLL's calls to the C runtime's malloc, calloc, realloc
// and free are routed through counters (its import table is patched), so the bytes it
// holds can be told apart from the host's in the one shared heap. Blocks it allocated
// before the meter was attached and frees later make the count drift down a little.
#pragma once

#include <windows.h>

#include <cstdint>

namespace hostsim {

class HeapMeter {
 public:
  // Routes the module's heap calls through the meter; false when it imports none.
  static bool Attach(HMODULE module);
  static int64_t Live();  // bytes held now, counted from the attachment
  // The most bytes held above `Live()` at the last reset, since that reset.
  static int64_t PeakSinceReset();
  static void ResetPeak();
};

}  // namespace hostsim
