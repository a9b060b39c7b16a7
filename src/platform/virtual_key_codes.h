// @file virtual_key_codes.h
// The virtual-key codes the game names: keys as the window, the menu shortcuts, the key sets and
// the simulator's input scripts speak of them. Letters and digits are their own capitals.
#pragma once

namespace trompezula::vk {

inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kNumpad4 = 100;
inline constexpr int kNumpad5 = 101;
inline constexpr int kNumpad6 = 102;
inline constexpr int kNumpad8 = 104;
inline constexpr int kF1 = 112;
inline constexpr int kF2 = 113;
inline constexpr int kF3 = 114;
inline constexpr int kF4 = 115;
inline constexpr int kF5 = 116;
inline constexpr int kF6 = 117;
inline constexpr int kF7 = 118;
inline constexpr int kF10 = 121;
inline constexpr int kF11 = 122;
inline constexpr int kF12 = 123;

}  // namespace trompezula::vk
