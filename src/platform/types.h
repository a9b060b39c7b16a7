// @file types.h
// Plain value types that the game and its components share: rectangles, colours and Trunc.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  bool operator==(const TRect&) const = default;
};

// A colour value: red in the low byte, then green, then blue.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

// The integer part of a double, towards zero. Positions stay far inside 32 bits in any real
// match; values beyond that range (only reachable with absurd option values) saturate instead
// of being undefined.
inline std::int32_t Trunc(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}
