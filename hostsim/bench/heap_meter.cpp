/*
 * Swaps the addresses in a loaded module's import table so that its msvcrt heap calls land in the
 * Counted functions here, which do the real work and book the change in block size. Attach walks
 * the imports and patches the slots. From then on each call updates one process-wide set of
 * counters, which Live, PeakSinceReset and ResetPeak read or rebase.
 */
#include "heap_meter.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace hostsim {

namespace {

int64_t gLive = 0;
int64_t gPeak = 0;
int64_t gBase = 0;

void Count(int64_t bytes) {
  gLive += bytes;
  if (gLive > gPeak) gPeak = gLive;
}

// The size comes from the heap itself, so a free can be booked without a table of blocks; null
// counts as 0, which covers failed allocations and free(null).
int64_t SizeOf(void* block) { return block ? static_cast<int64_t>(_msize(block)) : 0; }

void* CountedMalloc(size_t size) {
  void* block = std::malloc(size);
  Count(SizeOf(block));
  return block;
}

void* CountedCalloc(size_t count, size_t size) {
  void* block = std::calloc(count, size);
  Count(SizeOf(block));
  return block;
}

void* CountedRealloc(void* old, size_t size) {
  // Must be read before the realloc, since the old block may be gone afterwards. Growing 100 bytes
  // to 160 then books 60. A failed realloc with a nonzero size books nothing, because the old
  // block is still held.
  int64_t before = SizeOf(old);
  void* block = std::realloc(old, size);
  if (block) Count(SizeOf(block) - before);
  else if (size == 0) Count(-before);  // the C runtime freed the old block
  return block;
}

void CountedFree(void* block) {
  Count(-SizeOf(block));
  std::free(block);
}

struct Replacement {
  const char* name;
  void* function;
};

const Replacement kReplacements[] = {
    {"malloc", reinterpret_cast<void*>(&CountedMalloc)},
    {"calloc", reinterpret_cast<void*>(&CountedCalloc)},
    {"realloc", reinterpret_cast<void*>(&CountedRealloc)},
    {"free", reinterpret_cast<void*>(&CountedFree)},
};

void* ReplacementFor(const char* name) {
  for (const Replacement& r : kReplacements)
    if (std::strcmp(r.name, name) == 0) return r.function;
  return nullptr;
}

bool Patch(void** slot, void* function) {
  DWORD old = 0;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) return false;
  *slot = function;
  // The last argument may not be null, or the call fails and the page stays writable; old is
  // reused for it.
  VirtualProtect(slot, sizeof *slot, old, &old);
  return true;
}

// Patches the import slots that one imported DLL's name table names.
int PatchImports(BYTE* base, const IMAGE_IMPORT_DESCRIPTOR& import) {
  // The names are read from the original table because the loader has overwritten the FirstThunk
  // entries with addresses; both tables run in step, so entry i names slot i.
  auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import.OriginalFirstThunk);
  auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import.FirstThunk);
  int patched = 0;
  for (; names->u1.AddressOfData; ++names, ++slots) {
    if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
    auto* by_name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
    void* replacement = ReplacementFor(reinterpret_cast<const char*>(by_name->Name));
    if (replacement && Patch(reinterpret_cast<void**>(&slots->u1.Function), replacement)) ++patched;
  }
  return patched;
}

}  // namespace

bool HeapMeter::Attach(HMODULE module) {
  if (!module) return false;
  auto* base = reinterpret_cast<BYTE*>(module);
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return false;
  int patched = 0;
  for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); import->Name; ++import) {
    const char* dll = reinterpret_cast<const char*>(base + import->Name);
    if (_stricmp(dll, "msvcrt.dll") == 0 && import->OriginalFirstThunk) patched += PatchImports(base, *import);
  }
  return patched > 0;
}

int64_t HeapMeter::Live() { return gLive; }
// With 500 bytes live at the reset, a rise to 800 and a fall to 600, this gives 300.
int64_t HeapMeter::PeakSinceReset() { return gPeak - gBase; }
void HeapMeter::ResetPeak() { gBase = gPeak = gLive; }

}  // namespace hostsim
