// @file input.h
// TDXInput: turns the keyboard and the first joystick into a set of 36 input states, from a
// snapshot taken at each refresh.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

// State n is bit n: 0 up, 1 down, 2 left, 3 right, 4 to 35 buttons 1 to 32.
inline constexpr int kInputStateCount = 36;
using TDXInputStates = std::bitset<kInputStateCount>;
enum TDXInputState : int { isUp = 0, isDown = 1, isLeft = 2, isRight = 3, isButton1 = 4, isButton2 = 5 };

// Three virtual-key codes per state; 0 is no key, and only 1 to 255 can ever be down.
using TKeyAssign = std::array<std::int32_t, 3>;
using TKeyAssignList = std::array<TKeyAssign, kInputStateCount>;
inline constexpr std::size_t kKeyAssignBytes = sizeof(std::int32_t) * 3 * kInputStateCount;  // 432

class TKeyboard {
 public:
  bool Enabled = true;
  bool BindInputStates = true;
  TKeyAssignList KeyAssigns{};
  // Replaces the whole list from its stored form: 36 slots x 3 signed 32-bit little-endian codes.
  void SetKeyAssigns(std::span<const std::uint8_t> stored);
};

class TJoystick {
 public:
  bool Enabled = false;
  bool BindInputStates = true;
  int ID = 0;
  int DeadZoneX = 50, DeadZoneY = 50, DeadZoneZ = 50;  // per cent of the travel
  int RangeX = 1000, RangeY = 1000, RangeZ = 1000;
  bool AutoCenter = true;
  bool ForceFeedback = false;
};

class TMouse {
 public:
  bool Enabled = false;
  bool BindInputStates = false;
};

class TDXInput {
 public:
  bool ActiveOnly = true;
  bool UseDirectInput = true;
  TKeyboard Keyboard;
  TJoystick Joystick;
  TMouse Mouse;

  // Polls the enabled devices and rebuilds States: exactly the states whose inputs are down now.
  void Update();
  TDXInputStates States;
};

// A joystick axis reading (-32768..32767) scaled to -Range..Range with the dead zone applied.
int ScaleJoystickAxis(int raw, int range, int dead_zone_percent);
