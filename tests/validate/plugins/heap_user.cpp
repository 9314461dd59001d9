// A test DLL whose heap use the test decides: its blocks come from the C runtime's
// allocation calls in its own import table, as a plug-in's do.
#include <cstdlib>
#include <cstring>

extern "C" __declspec(dllexport) void* HeapUserAllocate(size_t size) {
  void* block = std::malloc(size);
  if (block) std::memset(block, 1, size);
  return block;
}

extern "C" __declspec(dllexport) void* HeapUserGrow(void* block, size_t size) { return std::realloc(block, size); }

extern "C" __declspec(dllexport) void HeapUserFree(void* block) { std::free(block); }
