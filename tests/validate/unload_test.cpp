// A deliverable loaded and unloaded again and again gives back what its load took from the
// host process: the C runtime heap the host and every DLL share, and TLS indexes.
#include <windows.h>

#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "beside_test.h"

namespace {

// Bytes in use in the shared C runtime heap.
int64_t HeapInUse() {
  _HEAPINFO entry{};
  int64_t used = 0;
  while (_heapwalk(&entry) == _HEAPOK)
    if (entry._useflag == _USEDENTRY) used += static_cast<int64_t>(entry._size);
  return used;
}

// Whether the module imports the named function from any DLL.
bool Imports(HMODULE module, const char* function) {
  auto* base = reinterpret_cast<BYTE*>(module);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return false;
  for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); dll->Name; ++dll) {
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
    for (; dll->OriginalFirstThunk && names->u1.AddressOfData; ++names) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto* by_name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), function) == 0) return true;
    }
  }
  return false;
}

class UnloadTest : public ::testing::TestWithParam<const char*> {
 protected:
  std::string Path() const { return BesideTest(GetParam()); }
};

TEST_P(UnloadTest, LoadsAndUnloadsKeepNoHeap) {
  auto cycle = [this] {
    HMODULE dll = LoadLibraryA(Path().c_str());
    ASSERT_NE(dll, nullptr);
    FreeLibrary(dll);
  };
  cycle();  // the first load may fill caches of the C runtime that stay for the process
  int64_t before = HeapInUse();
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_EQ(HeapInUse(), before);
}

// The statically linked thread runtime is what takes a TLS index and keeps it after unload;
// a deliverable that does not import TlsAlloc never starts it, on any path.
TEST_P(UnloadTest, NeverTakesATlsIndex) {
  HMODULE dll = LoadLibraryA(Path().c_str());
  ASSERT_NE(dll, nullptr);
  EXPECT_FALSE(Imports(dll, "TlsAlloc"));
  EXPECT_TRUE(Imports(dll, "CreateWindowExA"));  // the table was read
  FreeLibrary(dll);
}

INSTANTIATE_TEST_SUITE_P(Deliverables, UnloadTest, ::testing::Values("Rondaxis.dll", "Apexfold.dll", "Hoopspread.dll"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
