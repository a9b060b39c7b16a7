#include "platform/sdl_joystick.h"

#include <SDL.h>

#include <algorithm>

namespace trompezula {

SdlJoystick::SdlJoystick() {
  // No joystick subsystem is no joystick: the game plays on without one.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) OpenFirst();
}

SdlJoystick::~SdlJoystick() {
  if (joystick_) SDL_JoystickClose(joystick_);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void SdlJoystick::OpenFirst() {
  if (joystick_ || !SDL_WasInit(SDL_INIT_JOYSTICK) || SDL_NumJoysticks() < 1) return;
  joystick_ = SDL_JoystickOpen(0);
  instance_ = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
}

void SdlJoystick::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_JOYDEVICEREMOVED && joystick_ && event.jdevice.which == instance_) {
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    instance_ = -1;
  }
  if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED) OpenFirst();
}

JoystickReading SdlJoystick::Read() {
  JoystickReading reading;
  if (!joystick_) return reading;
  SDL_JoystickUpdate();
  reading.attached = true;
  const int axes = SDL_JoystickNumAxes(joystick_);
  if (axes > 0) reading.x = SDL_JoystickGetAxis(joystick_, 0);
  if (axes > 1) reading.y = SDL_JoystickGetAxis(joystick_, 1);
  const int buttons = std::min(SDL_JoystickNumButtons(joystick_), 32);
  for (int b = 0; b < buttons; ++b)
    if (SDL_JoystickGetButton(joystick_, b)) reading.buttons |= 1u << b;
  if (SDL_JoystickNumHats(joystick_) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(joystick_, 0);
    reading.hat_up = hat & SDL_HAT_UP;
    reading.hat_down = hat & SDL_HAT_DOWN;
    reading.hat_left = hat & SDL_HAT_LEFT;
    reading.hat_right = hat & SDL_HAT_RIGHT;
  }
  return reading;
}

}  // namespace trompezula
