// @file sdl_joystick.h
// The first joystick or gamepad attached, through SDL's joystick API; plugged in or out while
// the game runs, it is picked up or dropped without a restart.
#pragma once

#include "platform/host.h"

struct _SDL_Joystick;
union SDL_Event;

namespace trompezula {

class SdlJoystick {
 public:
  SdlJoystick();
  ~SdlJoystick();
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;

  // Follows devices being added and removed.
  void HandleEvent(const SDL_Event& event);
  // The first joystick as it stands now; not attached when there is none.
  JoystickReading Read();

 private:
  void OpenFirst();
  _SDL_Joystick* joystick_ = nullptr;
  int instance_ = -1;
};

}  // namespace trompezula
