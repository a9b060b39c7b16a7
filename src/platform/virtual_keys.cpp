/*
 * Translates between SDL keys and the game's virtual-key codes in both directions. One way turns a
 * logical SDL key code into one code; the other turns a code back into the physical scancodes it
 * may stand for on a US layout. Contiguous runs (letters, digits, function keys, keypad digits)
 * are mapped by their offset from the first member, and the rest case by case. Anything unmapped
 * gives 0 or SDL_SCANCODE_UNKNOWN.
 */
#include "platform/virtual_keys.h"

namespace trompezula {

int VirtualKeyFromSdlKey(SDL_Keycode key) {
  // SDL's letter key codes are the lowercase letters in order, so SDLK_c gives 'A' + 2, which is
  // 'C' (67).
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  // Function keys count from 112, so SDLK_F5 gives 116, which is vk::kF5.
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  // Keypad 1 to 9 count from 97, so keypad 5 gives 101 (vk::kNumpad5). Keypad 0 follows keypad 9
  // in SDL's order rather than preceding keypad 1, so the switch matches it.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_KP_0: return 96;
    default: return 0;
  }
}

std::array<SDL_Scancode, 2> ScancodesOfVirtualKey(int key) {
  constexpr SDL_Scancode none = SDL_SCANCODE_UNKNOWN;
  // Pads a single scancode with SDL_SCANCODE_UNKNOWN, so every result has two slots.
  const auto one = [](SDL_Scancode code) { return std::array<SDL_Scancode, 2>{code, SDL_SCANCODE_UNKNOWN}; };
  if (key >= 'A' && key <= 'Z') return one(static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - 'A')));
  // Only 1 to 9 go by offset: SDL puts the 0 key after 9, so the switch matches '0'.
  if (key >= '1' && key <= '9') return one(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (key - '1')));
  if (key >= 112 && key <= 123) return one(static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (key - 112)));
  if (key >= 97 && key <= 105) {
    const auto keypad = static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + (key - 97));
    // Keypad 5 (101) also answers to the keypad's clear scancode.
    return {keypad, key == 101 ? SDL_SCANCODE_CLEAR : none};
  }
  switch (key) {
    case '0': return one(SDL_SCANCODE_0);
    case 8: return one(SDL_SCANCODE_BACKSPACE);
    case 9: return one(SDL_SCANCODE_TAB);
    case 12: return one(SDL_SCANCODE_CLEAR);
    case 13: return one(SDL_SCANCODE_RETURN);
    // The generic Shift, Ctrl and Alt codes cover both sides; 160 to 165 each name one side.
    case 16: return {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT};
    case 17: return {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL};
    case 18: return {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT};
    case 19: return one(SDL_SCANCODE_PAUSE);
    case 20: return one(SDL_SCANCODE_CAPSLOCK);
    case 27: return one(SDL_SCANCODE_ESCAPE);
    case 32: return one(SDL_SCANCODE_SPACE);
    case 33: return one(SDL_SCANCODE_PAGEUP);
    case 34: return one(SDL_SCANCODE_PAGEDOWN);
    case 35: return one(SDL_SCANCODE_END);
    case 36: return one(SDL_SCANCODE_HOME);
    case 37: return one(SDL_SCANCODE_LEFT);
    case 38: return one(SDL_SCANCODE_UP);
    case 39: return one(SDL_SCANCODE_RIGHT);
    case 40: return one(SDL_SCANCODE_DOWN);
    case 45: return one(SDL_SCANCODE_INSERT);
    case 46: return one(SDL_SCANCODE_DELETE);
    case 96: return one(SDL_SCANCODE_KP_0);
    case 106: return one(SDL_SCANCODE_KP_MULTIPLY);
    case 107: return one(SDL_SCANCODE_KP_PLUS);
    case 109: return one(SDL_SCANCODE_KP_MINUS);
    case 110: return one(SDL_SCANCODE_KP_PERIOD);
    case 111: return one(SDL_SCANCODE_KP_DIVIDE);
    case 160: return one(SDL_SCANCODE_LSHIFT);
    case 161: return one(SDL_SCANCODE_RSHIFT);
    case 162: return one(SDL_SCANCODE_LCTRL);
    case 163: return one(SDL_SCANCODE_RCTRL);
    case 164: return one(SDL_SCANCODE_LALT);
    case 165: return one(SDL_SCANCODE_RALT);
    case 186: return one(SDL_SCANCODE_SEMICOLON);
    case 187: return one(SDL_SCANCODE_EQUALS);
    case 188: return one(SDL_SCANCODE_COMMA);
    case 189: return one(SDL_SCANCODE_MINUS);
    case 190: return one(SDL_SCANCODE_PERIOD);
    case 191: return one(SDL_SCANCODE_SLASH);
    case 192: return one(SDL_SCANCODE_GRAVE);
    case 219: return one(SDL_SCANCODE_LEFTBRACKET);
    case 220: return one(SDL_SCANCODE_BACKSLASH);
    case 221: return one(SDL_SCANCODE_RIGHTBRACKET);
    case 222: return one(SDL_SCANCODE_APOSTROPHE);
    default: return one(none);
  }
}

}  // namespace trompezula
