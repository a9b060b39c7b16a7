/*
 * Fills TDXInput's state bits from the host's keys and joystick at each Update, with key
 * assignments read from their stored byte form and joystick axes scaled through a dead zone.
 */
#include "input.h"

#include <algorithm>
#include <cstdlib>

#include "application.h"

void TKeyboard::SetKeyAssigns(std::span<const std::uint8_t> stored) {
  KeyAssigns = {};
  // Each 4-byte group fills the next code in order, so bytes 16 to 19 land in state 1, slot 1.
  // Shorter input leaves the remaining codes 0; a trailing partial group and anything past 432
  // bytes are ignored.
  for (std::size_t i = 0; i + 4 <= std::min(stored.size(), kKeyAssignBytes); i += 4) {
    const std::uint32_t code = std::uint32_t{stored[i]} | std::uint32_t{stored[i + 1]} << 8 |
                               std::uint32_t{stored[i + 2]} << 16 | std::uint32_t{stored[i + 3]} << 24;
    KeyAssigns[i / 12][(i / 4) % 3] = static_cast<std::int32_t>(code);
  }
}

int ScaleJoystickAxis(int raw, int range, int dead_zone_percent) {
  // Centre to end stop is 32767 (32768 below); inside the dead zone the axis reads 0, beyond it
  // the value grows linearly to `range` at the end stop.
  const long long travel = raw < 0 ? 32768 : 32767;
  const long long magnitude = std::llabs(static_cast<long long>(raw));
  // With dead zone 50 and range 1000, raw 24575 gives dead 16383 and (24575 - 16383) * 1000 /
  // 16384 = 500; a dead zone of 100 always reads 0.
  const long long dead = travel * dead_zone_percent / 100;
  if (magnitude <= dead || travel == dead) return 0;
  const long long scaled = (magnitude - dead) * range / (travel - dead);
  return static_cast<int>(raw < 0 ? -scaled : scaled);
}

void TDXInput::Update() {
  // Cleared first, so an inactive window leaves every state clear, and a detached joystick adds
  // none.
  States.reset();
  Host& host = Application.GetHost();
  if (ActiveOnly && !host.WindowActive()) return;

  if (Keyboard.Enabled && Keyboard.BindInputStates) {
    for (int state = 0; state < kInputStateCount; ++state)
      for (const std::int32_t key : Keyboard.KeyAssigns[static_cast<std::size_t>(state)])
        if (key >= 1 && key <= 255 && host.KeyDown(key)) States.set(static_cast<std::size_t>(state));
  }

  if (Joystick.Enabled && Joystick.BindInputStates) {
    const JoystickReading stick = host.Joystick(Joystick.ID);
    if (!stick.attached) return;
    const int x = ScaleJoystickAxis(stick.x, Joystick.RangeX, Joystick.DeadZoneX);
    const int y = ScaleJoystickAxis(stick.y, Joystick.RangeY, Joystick.DeadZoneY);
    // A gamepad's d-pad steers as well as the stick.
    if (x < 0 || stick.hat_left) States.set(isLeft);
    if (x > 0 || stick.hat_right) States.set(isRight);
    if (y < 0 || stick.hat_up) States.set(isUp);
    if (y > 0 || stick.hat_down) States.set(isDown);
    for (int button = 1; button <= 32; ++button)
      if (stick.buttons & (1u << (button - 1))) States.set(static_cast<std::size_t>(button + 3));
  }
}
