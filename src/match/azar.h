// @file azar.h
// The match's pseudo-random generator: 32-bit linear congruential, part of the match value so
// that a saved match draws the same numbers again.
#pragma once

#include <cstdint>

namespace trompezula {

struct Azar {
  std::uint32_t semilla = 0;

  // A number from 0 to n - 1, drawn on n's unsigned 32-bit pattern and read back as signed.
  std::int32_t Random(std::int32_t n) {
    semilla = semilla * 134775813u + 1u;
    const std::uint64_t escalado = std::uint64_t{semilla} * static_cast<std::uint32_t>(n);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(escalado >> 32));
  }

  bool operator==(const Azar&) const = default;
};

}  // namespace trompezula
