// The random source of one validation case: a fixed function of the seed, the check and
// the round, so that any case replays on its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace hostsim {

class RoundRandom {
 public:
  RoundRandom(uint64_t seed, const std::string& check, int round);

  int Int(int lo, int hi);  // lo to hi, both included
  double Range(double lo, double hi);
  bool Chance(double probability);
  template <typename T>
  const T& Pick(const std::vector<T>& from) {
    return from[static_cast<size_t>(Int(0, static_cast<int>(from.size()) - 1))];
  }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    std::shuffle(items.begin(), items.end(), engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace hostsim
