// The benchmark's heap meter counts what the plug-in DLL allocates and frees, and its
// peak since a reset.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "beside_test.h"
#include "heap_meter.h"

namespace {

template <typename F>
F Export(HMODULE module, const char* name) {
  // Casting through void* keeps compilers from warning about a conversion between unrelated
  // function pointer types.
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

TEST(HeapMeterTest, CountsTheDllsBlocksAndItsPeak) {
  HMODULE dll = LoadLibraryA(BesideTest("heap_user.dll").c_str());
  ASSERT_NE(dll, nullptr);
  auto allocate = Export<void* (*)(size_t)>(dll, "HeapUserAllocate");
  auto grow = Export<void* (*)(void*, size_t)>(dll, "HeapUserGrow");
  auto release = Export<void (*)(void*)>(dll, "HeapUserFree");
  ASSERT_TRUE(hostsim::HeapMeter::Attach(dll));

  hostsim::HeapMeter::ResetPeak();
  int64_t start = hostsim::HeapMeter::Live();
  // 1 << 20 is 1048576 bytes. The checks on growth are lower bounds, so a meter that counts more
  // than the size asked for still passes.
  void* block = allocate(1 << 20);
  EXPECT_GE(hostsim::HeapMeter::Live() - start, 1 << 20);
  block = grow(block, 3 << 20);
  EXPECT_GE(hostsim::HeapMeter::Live() - start, 3 << 20);
  release(block);
  // Live must return exactly to its starting level, while the peak below still remembers the 3 MiB
  // reached before the release.
  EXPECT_EQ(hostsim::HeapMeter::Live(), start);
  EXPECT_GE(hostsim::HeapMeter::PeakSinceReset(), 3 << 20);

  hostsim::HeapMeter::ResetPeak();
  // A reset forgets the earlier 3 MiB: with nothing allocated since, the peak reads 0.
  EXPECT_EQ(hostsim::HeapMeter::PeakSinceReset(), 0);
  void* host_block = std::malloc(1 << 20);  // the host's own: not the DLL's
  EXPECT_EQ(hostsim::HeapMeter::Live(), start);
  std::free(host_block);
  FreeLibrary(dll);
}

}  // namespace
