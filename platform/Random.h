// The game's one random sequence.
//
// A small permuted congruential generator of our own (PCG-XSH-RR, 64-bit state,
// 32-bit output): state' = state * 6364136223846793005 + 1442695040888963407; the
// output is the old state xor-shifted and rotated. Rnd() uses the top 24 bits of
// an output, so every value is a multiple of 2^-24 and exactly representable in a
// float: 0 <= Rnd() < 1, never 1.
//
// There is one sequence for the whole run. Randomize(seed) restarts it from a
// seed (the game seeds it from the time of day; tests seed it with constants):
// the same seed always gives the same sequence.
#pragma once

#include <cstdint>

namespace plat {

// The next number of the sequence, uniform in [0, 1).
float Rnd();

// Restarts the sequence from a seed. Any double is accepted; seeds that differ in
// any bit give different sequences.
void Randomize(double seed);

// Restores the sequence the program starts with (as if freshly launched).
void ReiniciarRandom();

}  // namespace plat
