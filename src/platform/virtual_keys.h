// @file virtual_keys.h
// The virtual-key code of an SDL key, as the window's key handler and menu shortcuts see it.
#pragma once

#include <SDL_keycode.h>

// 0 for keys the game has no code for.
int VirtualKeyFromSdlKey(SDL_Keycode key);
