#include "angle_reduction.h"

#include <cmath>
#include <cstdint>

#include "angles.h"

namespace hoopspread {

namespace {

// 2 pi as the sum of two doubles.
constexpr double kTwoPiHigh = 6.283185307179586;
constexpr double kTwoPiLow = 2.4492935982947064e-16;

// The first 1280 binary digits of 1 / (2 pi) after the point, most significant first.
// Enough for every finite double: a value's digits above 2^-128 times its own lowest
// bit only add whole turns.
constexpr uint64_t kInverseTwoPi[] = {
    0x28be60db9391054aull, 0x7f09d5f47d4d3770ull, 0x36d8a5664f10e410ull, 0x7f9458eaf7aef158ull,
    0x6dc91b8e909374b8ull, 0x01924bba82746487ull, 0x3f877ac72c4a69cfull, 0xba208d7d4baed121ull,
    0x3a671c09ad17df90ull, 0x4e64758e60d4ce7dull, 0x272117e2ef7e4a0eull, 0xc7fe25fff7816603ull,
    0xfbcbc462d6829b47ull, 0xdb4d9fb3c9f2c26dull, 0xd3d18fd9a797fa8bull, 0x5d49eeb1faf97c5eull,
    0xcf41ce7de294a4baull, 0x9afed7ec47e35742ull, 0x1580cc11bf1edaeaull, 0xfc33ef0826bd0d87ull,
};
constexpr int kInverseTwoPiWords = sizeof(kInverseTwoPi) / sizeof(kInverseTwoPi[0]);

uint64_t Word(int index) {
  return index >= 0 && index < kInverseTwoPiWords ? kInverseTwoPi[index] : 0;
}

// 64 digits of 1 / (2 pi) from digit `first` on (0 is the first after the point);
// digits before the point are 0.
uint64_t DigitsFrom(int first) {
  if (first <= -64) return 0;
  if (first < 0) return Word(0) >> -first;
  const int word = first / 64;
  const int shift = first % 64;
  if (shift == 0) return Word(word);
  return (Word(word) << shift) | (Word(word + 1) >> (64 - shift));
}

}  // namespace

double ReduceAngle(double radians) {
  if (!std::isfinite(radians) || std::fabs(radians) <= kPi) return radians;
  // |radians| = mantissa * 2^exponent exactly, with a 53-bit integer mantissa.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(radians), &exponent);
  const uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  // The turns are mantissa * 2^exponent / (2 pi); only the digits of 1 / (2 pi) from
  // 2^-(exponent + 1) down matter for their fractional part, which the low 128 bits of
  // the product hold as a fixed-point number.
  const uint64_t high = DigitsFrom(exponent);
  const uint64_t low = DigitsFrom(exponent + 64);
  const unsigned __int128 turns =
      static_cast<unsigned __int128>(mantissa) * low + (static_cast<unsigned __int128>(mantissa * high) << 64);
  // Read as signed, the fraction lies in [-1/2, 1/2) of a turn.
  const double turn = std::ldexp(static_cast<double>(static_cast<__int128>(turns)), -128);
  const double reduced = turn * kTwoPiHigh + turn * kTwoPiLow;
  return radians < 0 ? -reduced : reduced;
}

}  // namespace hoopspread
