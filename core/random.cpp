#include "random.h"

namespace {

// The step s -> (a s + c) mod 2^31 as an affine map that can be composed. Unsigned
// arithmetic wraps mod 2^32, and only the low 31 bits count.
struct AffineStep {
  uint32_t a;
  uint32_t c;
};

constexpr uint32_t kLow31 = 0x7fffffffu;
constexpr AffineStep kOneDraw = {843314861u, 453816693u};

int32_t gRandomState = 1;

int32_t Step() {
  // Unsigned arithmetic wraps like 32-bit two's complement; the low 31 bits are the
  // non-negative remainder mod 2^31 for every state, negative ones included.
  const uint32_t next = static_cast<uint32_t>(gRandomState) * kOneDraw.a + kOneDraw.c;
  gRandomState = static_cast<int32_t>(next & kLow31);
  return gRandomState;
}

// second after first.
AffineStep Then(const AffineStep& first, const AffineStep& second) {
  return {(second.a * first.a) & kLow31, (second.a * first.c + second.c) & kLow31};
}

}  // namespace

void SeedRandom(int32_t seed) { gRandomState = seed; }

int32_t RandomInt() { return Step(); }

double RandomUnit() { return static_cast<double>(Step()) * 4.656612873077393e-10; }

void SkipRandomDraws(uint32_t count) {
  if (count == 0) return;
  // One real draw hands out the state; the remaining draws are applied as one map.
  const uint32_t state = static_cast<uint32_t>(RandomInt());
  AffineStep total = {1, 0};
  AffineStep power = kOneDraw;
  for (uint32_t rest = count - 1; rest != 0; rest >>= 1) {
    if (rest & 1) total = Then(total, power);
    power = Then(power, power);
  }
  SeedRandom(static_cast<int32_t>((total.a * state + total.c) & kLow31));
}
