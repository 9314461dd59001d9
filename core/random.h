// The deliverable's one pseudo-random generator: a 31-bit linear congruential
// generator with a global state, reseeded explicitly by its users.
#pragma once

#include <cstdint>

void SeedRandom(int32_t seed);
// Advances the state and returns it: a value in [0, 2^31 - 1].
int32_t RandomInt();
// Advances the state like RandomInt and returns it times 2^-31: a value in [0, 1).
double RandomUnit();
// Leaves the generator where count draws would leave it, in constant time.
void SkipRandomDraws(uint32_t count);
