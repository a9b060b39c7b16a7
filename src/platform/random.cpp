/*
 * One global seed, set by Randomize and advanced by each Random draw.
 */
#include "random.h"

#include "application.h"

std::uint32_t RandSeed = 0;

void Randomize() { RandSeed = Application.GetHost().MillisecondsSinceMidnightUtc(); }

std::int32_t Random(std::int32_t n) {
  RandSeed = RandSeed * 134775813u + 1u;
  // Seed 0x80000000 with n 10 gives 5.
  const std::uint64_t scaled = std::uint64_t{RandSeed} * static_cast<std::uint32_t>(n);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(scaled >> 32));
}
