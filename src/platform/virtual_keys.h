// @file virtual_keys.h
// The virtual-key code of an SDL key, as the window's key handler and menu shortcuts see it.
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <array>

namespace trompezula {

// 0 for keys the game has no code for.
int VirtualKeyFromSdlKey(SDL_Keycode key);

// Where the key of a virtual-key code sits on a US keyboard: one or two physical keys (left and
// right Shift, keypad 5 and the keypad's "clear"); SDL_SCANCODE_UNKNOWN for none.
std::array<SDL_Scancode, 2> ScancodesOfVirtualKey(int key);

}  // namespace trompezula
