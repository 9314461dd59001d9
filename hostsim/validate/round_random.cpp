/*
 * Seeds one engine per case from the mixed seed, check name and round, and draws every value from
 * it, so the order of draws decides the results.
 */
#include "round_random.h"

#include <algorithm>

namespace hostsim {

namespace {

uint64_t SplitMix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// FNV-1a: the same on every build, unlike std::hash.
uint64_t NameHash(const std::string& name) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

}  // namespace

RoundRandom::RoundRandom(uint64_t seed, const std::string& check, int round)
    : engine_(SplitMix(SplitMix(seed) ^ NameHash(check) ^ SplitMix(static_cast<uint64_t>(round)))) {}

// lo must not exceed hi, so Pick needs a vector that is not empty: otherwise it would ask for 0 to
// -1.
int RoundRandom::Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

double RoundRandom::Range(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine_); }

bool RoundRandom::Chance(double probability) { return Range(0, 1) < probability; }

}  // namespace hostsim
