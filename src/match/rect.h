// @file rect.h
// Rectangles on the ring's 640x480 surface, and the integer part of a position.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace trompezula {

// Left, Top, Right, Bottom, all inclusive where the game compares boxes.
struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  bool operator==(const TRect&) const = default;
};

// The integer part of a double, towards zero. Positions stay far inside 32 bits in any real
// match; values beyond that range (only reachable with absurd option values) saturate instead
// of being undefined.
inline std::int32_t Trunc(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace trompezula
