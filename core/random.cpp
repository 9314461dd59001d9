#include "random.h"

namespace {

int32_t gRandomState = 1;

int32_t Step() {
  // Unsigned arithmetic wraps like 32-bit two's complement; the low 31 bits are the
  // non-negative remainder mod 2^31 for every state, negative ones included.
  const uint32_t next = static_cast<uint32_t>(gRandomState) * 843314861u + 453816693u;
  gRandomState = static_cast<int32_t>(next & 0x7fffffffu);
  return gRandomState;
}

}  // namespace

void SeedRandom(int32_t seed) { gRandomState = seed; }

int32_t RandomInt() { return Step(); }

double RandomUnit() { return static_cast<double>(Step()) * 4.656612873077393e-10; }
