// The input component: key lists, the foreground rule, and the joystick's axes, buttons and hat.
#include <gtest/gtest.h>

#include <SDL.h>

#include "input.h"
#include "sdl_joystick.h"
#include "support/test_host.h"

namespace {

using InputTest = HostTest;

TEST_F(InputTest, StoredKeyListIsReadAsLittleEndianSlotsOfThreeCodes) {
  std::vector<std::uint8_t> stored(kKeyAssignBytes, 0);
  stored[0] = 38;                       // slot 0, first code
  stored[12 * 4 + 4] = 113;             // slot 4, second code
  stored[35 * 12 + 8 + 0] = 0xFF;       // slot 35, third code: -1
  stored[35 * 12 + 8 + 1] = 0xFF;
  stored[35 * 12 + 8 + 2] = 0xFF;
  stored[35 * 12 + 8 + 3] = 0xFF;
  TDXInput input;
  input.Keyboard.KeyAssigns[7] = {1, 2, 3};  // replaced whole
  input.Keyboard.SetKeyAssigns(stored);
  EXPECT_EQ(input.Keyboard.KeyAssigns[0], (TKeyAssign{38, 0, 0}));
  EXPECT_EQ(input.Keyboard.KeyAssigns[4], (TKeyAssign{0, 113, 0}));
  EXPECT_EQ(input.Keyboard.KeyAssigns[35], (TKeyAssign{0, 0, -1}));
  EXPECT_EQ(input.Keyboard.KeyAssigns[7], (TKeyAssign{0, 0, 0}));
}

TEST_F(InputTest, StateIsOnWhileAnyOfItsKeysIsDownAndOnlyCodes1To255Count) {
  TDXInput input;
  input.Keyboard.KeyAssigns[0] = {38, 104, 0};
  input.Keyboard.KeyAssigns[1] = {256, -1, 0};
  input.Keyboard.KeyAssigns[5] = {0, 0, 87};
  host.keys.set(104);
  host.keys.set(87);
  host.keys.set(0);
  input.Update();
  EXPECT_EQ(input.States, TDXInputStates().set(0).set(5));
  host.keys.reset();
  input.Update();
  EXPECT_TRUE(input.States.none());
}

TEST_F(InputTest, InactiveWindowEmptiesTheSetUnlessActiveOnlyIsOff) {
  TDXInput input;
  input.Keyboard.KeyAssigns[2] = {37, 0, 0};
  input.Joystick.Enabled = true;
  host.keys.set(37);
  host.joystick = {.attached = true, .buttons = 1};
  host.active = false;
  input.Update();
  EXPECT_TRUE(input.States.none());
  input.ActiveOnly = false;
  input.Update();
  EXPECT_EQ(input.States, TDXInputStates().set(2).set(4));
}

TEST_F(InputTest, DisabledOrUnboundDevicesContributeNothing) {
  TDXInput input;
  input.Keyboard.KeyAssigns[0] = {38, 0, 0};
  host.keys.set(38);
  host.joystick = {.attached = true, .x = -32768, .buttons = 0b10};
  input.Update();  // the joystick is disabled as designed for the left boxer
  EXPECT_EQ(input.States, TDXInputStates().set(0));
  input.Joystick.Enabled = true;
  input.Keyboard.BindInputStates = false;
  input.Update();
  EXPECT_EQ(input.States, TDXInputStates().set(2).set(5));
}

TEST_F(InputTest, JoystickStickHatAndButtonsTurnOnTheirStates) {
  TDXInput input;
  input.Joystick.Enabled = true;
  struct Case {
    JoystickReading stick;
    TDXInputStates want;
  };
  const Case cases[] = {
      {{.attached = true}, {}},
      {{.attached = true, .x = -32768}, TDXInputStates().set(2)},
      {{.attached = true, .x = 32767, .y = 32767}, TDXInputStates().set(3).set(1)},
      {{.attached = true, .y = -20000}, TDXInputStates().set(0)},
      {{.attached = true, .x = 16000, .y = -16383}, {}},  // inside the dead zone of half the travel
      {{.attached = true, .hat_up = true, .hat_left = true}, TDXInputStates().set(0).set(2)},
      {{.attached = true, .buttons = 0x80000003u}, TDXInputStates().set(4).set(5).set(35)},
      {{.attached = false, .x = -32768, .buttons = 1}, {}},
  };
  for (const Case& c : cases) {
    host.joystick = c.stick;
    input.Update();
    EXPECT_EQ(input.States, c.want) << c.stick.x << "," << c.stick.y << " buttons " << c.stick.buttons;
  }
}

TEST(JoystickAxis, ScalesToTheRangeBeyondTheDeadZone) {
  struct Case {
    int raw, want;
  };
  const Case cases[] = {{0, 0},       {16383, 0},     {16384, 0},     {16385, 0},     {24576, 500},
                        {32767, 1000}, {-16384, 0},   {-16385, -0},   {-24576, -500}, {-32768, -1000}};
  for (const Case& c : cases) EXPECT_EQ(ScaleJoystickAxis(c.raw, 1000, 50), c.want) << c.raw;
  EXPECT_GT(ScaleJoystickAxis(16400, 1000, 50), 0);
}

// SDL's virtual joystick stands in for a real one plugged into the machine.
class SdlJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    joystick = std::make_unique<SdlJoystick>();
  }
  void TearDown() override {
    joystick.reset();
    SDL_Quit();
  }
  int Attach() { return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 32, 1); }
  void Pump() {
    SDL_Event event;
    SDL_JoystickUpdate();
    while (SDL_PollEvent(&event)) joystick->HandleEvent(event);
  }
  std::unique_ptr<SdlJoystick> joystick;
};

TEST_F(SdlJoystickTest, NoJoystickIsNothingAttached) { EXPECT_FALSE(joystick->Read().attached); }

TEST_F(SdlJoystickTest, PluggedInDuringPlayItIsReadAndUnpluggedItIsDropped) {
  const int index = Attach();
  ASSERT_GE(index, 0) << SDL_GetError();
  Pump();
  SDL_Joystick* handle = SDL_JoystickOpen(index);
  ASSERT_NE(handle, nullptr);
  SDL_JoystickSetVirtualAxis(handle, 0, -32768);
  SDL_JoystickSetVirtualAxis(handle, 1, 20000);
  SDL_JoystickSetVirtualButton(handle, 1, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(handle, 31, SDL_PRESSED);
  SDL_JoystickSetVirtualHat(handle, 0, SDL_HAT_RIGHTUP);
  Pump();
  JoystickReading reading = joystick->Read();
  EXPECT_TRUE(reading.attached);
  EXPECT_EQ(reading.x, -32768);
  EXPECT_EQ(reading.y, 20000);
  EXPECT_EQ(reading.buttons, 0x80000002u);
  EXPECT_TRUE(reading.hat_up && reading.hat_right && !reading.hat_down && !reading.hat_left);
  SDL_JoystickClose(handle);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  Pump();
  EXPECT_FALSE(joystick->Read().attached);
  // And plugged in again, it is picked up once more.
  ASSERT_GE(Attach(), 0);
  Pump();
  EXPECT_TRUE(joystick->Read().attached);
}

}  // namespace
