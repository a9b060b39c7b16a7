// @file random.h
// The game's one pseudo-random generator: 32-bit linear congruential, seeded once.
#pragma once

#include <cstdint>

// The generator's state; every draw moves it on.
extern std::uint32_t RandSeed;

// Seeds the generator from the time of day (milliseconds since midnight, UTC).
void Randomize();

// A number from 0 to n - 1, drawn on n's unsigned 32-bit pattern and read back as signed.
std::int32_t Random(std::int32_t n);
