// @file enteros.h
// Sums on the boxer's 32-bit fields that wrap round as the fields do, for values that can run
// far: health after many hits, a strength or speed from a hand-edited options file.
#pragma once

#include <cstdint>

namespace trompezula {

inline std::int32_t SumaEnvuelta(std::int64_t a, std::int64_t b) { return static_cast<std::int32_t>(a + b); }

}  // namespace trompezula
