/*
 * Holds up to two open SDL joysticks in fixed slots that OpenMissing fills front first.
 * HandleEvent closes a removed device, moves the rest forward and then opens any attached device
 * not yet held. Read reads one slot's axes, buttons and first hat into a JoystickReading.
 */
#include "platform/sdl_joystick.h"

#include <SDL.h>

#include <algorithm>

namespace trompezula {

SdlJoystick::SdlJoystick() {
  // No joystick subsystem is no joystick: the game plays on without one.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) OpenMissing();
}

SdlJoystick::~SdlJoystick() {
  for (SDL_Joystick* joystick : joysticks_)
    if (joystick) SDL_JoystickClose(joystick);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void SdlJoystick::OpenMissing() {
  // Device events call this too, and the subsystem may have failed to start.
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    // A device already held is skipped; while both slots are taken, later devices wait until one
    // is freed.
    const bool open = std::any_of(joysticks_.begin(), joysticks_.end(),
                                  [id](SDL_Joystick* j) { return j && SDL_JoystickInstanceID(j) == id; });
    const auto free = std::find(joysticks_.begin(), joysticks_.end(), nullptr);
    if (open || free == joysticks_.end()) continue;
    *free = SDL_JoystickOpen(index);
  }
}

void SdlJoystick::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_JOYDEVICEREMOVED) {
    for (SDL_Joystick*& joystick : joysticks_) {
      if (joystick && SDL_JoystickInstanceID(joystick) == event.jdevice.which) {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
      }
    }
    // The one left, if any, is the first now.
    std::stable_partition(joysticks_.begin(), joysticks_.end(), [](SDL_Joystick* j) { return j != nullptr; });
  }
  // Opening again after a removal lets a device that was never held take the slot just freed.
  if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED) OpenMissing();
}

JoystickReading SdlJoystick::Read(int id) {
  JoystickReading reading;
  if (id < 0 || id >= kCount || !joysticks_[static_cast<std::size_t>(id)]) return reading;
  SDL_Joystick* const joystick = joysticks_[static_cast<std::size_t>(id)];
  // Brings the open joysticks' state up to date before it is read.
  SDL_JoystickUpdate();
  reading.attached = true;
  const int axes = SDL_JoystickNumAxes(joystick);
  if (axes > 0) reading.x = SDL_JoystickGetAxis(joystick, 0);
  if (axes > 1) reading.y = SDL_JoystickGetAxis(joystick, 1);
  // Only the first 32 buttons fit the mask; button 3 pressed adds 8 (1 << 3).
  const int buttons = std::min(SDL_JoystickNumButtons(joystick), 32);
  for (int b = 0; b < buttons; ++b)
    if (SDL_JoystickGetButton(joystick, b)) reading.buttons |= 1u << b;
  // Only the first hat is read; a diagonal sets two directions at once.
  if (SDL_JoystickNumHats(joystick) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
    reading.hat_up = hat & SDL_HAT_UP;
    reading.hat_down = hat & SDL_HAT_DOWN;
    reading.hat_left = hat & SDL_HAT_LEFT;
    reading.hat_right = hat & SDL_HAT_RIGHT;
  }
  return reading;
}

}  // namespace trompezula
