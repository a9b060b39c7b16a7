// @file types.h
// Colours as the game names them: red in the low byte, then green, then blue.
#pragma once

#include <cstdint>

namespace trompezula {

using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

}  // namespace trompezula
