#include "random_skip.h"

#include "random.h"

namespace {

// The generator's step s -> (a s + c) mod 2^31, as an affine map that can be composed.
struct AffineStep {
  uint32_t a;
  uint32_t c;
};

constexpr uint32_t kLow31 = 0x7fffffffu;
constexpr AffineStep kOneDraw = {843314861u, 453816693u};

// second after first. Unsigned arithmetic wraps mod 2^32, and only the low 31 bits count.
AffineStep Then(const AffineStep& first, const AffineStep& second) {
  return {(second.a * first.a) & kLow31, (second.a * first.c + second.c) & kLow31};
}

}  // namespace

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
