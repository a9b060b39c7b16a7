// @file sdl_joystick.h
// The first two joysticks or gamepads attached, through SDL's joystick API, in the order they
// came; plugged in or out while the game runs, they are picked up or dropped without a restart,
// and when the first goes the second becomes the first.
#pragma once

#include <array>

#include "platform/host.h"

struct _SDL_Joystick;
union SDL_Event;

namespace trompezula {

class SdlJoystick {
 public:
  static constexpr int kCount = 2;

  SdlJoystick();
  ~SdlJoystick();
  SdlJoystick(const SdlJoystick&) = delete;
  SdlJoystick& operator=(const SdlJoystick&) = delete;

  // Follows devices being added and removed.
  void HandleEvent(const SDL_Event& event);
  // Joystick `id` (0 the first, 1 the second) as it stands now; not attached when there is none.
  JoystickReading Read(int id);

 private:
  void OpenMissing();
  std::array<_SDL_Joystick*, kCount> joysticks_{};
};

}  // namespace trompezula
