// Reading a person's commands: the foreground rule, and the joystick's axes, buttons and hat.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl_joystick.h"
#include "platform/virtual_key_codes.h"
#include "shell/controles.h"
#include "support/test_host.h"

namespace trompezula {
namespace {

using InputTest = HostTest;

// The right boxer of a two-player match: the keypad and F11/F12, and the first joystick.
const Control kDerecho = ControlDe(Modo::DosJugadores, false);

// The numpad 4 key and button 1 give the right player left and the upper punch. With the window
// inactive, the same held key and button read as nothing.
TEST_F(InputTest, InactiveWindowHoldsNothing) {
  host.keys.set(vk::kNumpad4);
  host.joystick = {.attached = true, .buttons = 1};
  EXPECT_EQ(LeerMandos(host, kDerecho), (Mandos{.izquierda = true, .golpe_arriba = true}));
  host.active = false;
  EXPECT_EQ(LeerMandos(host, kDerecho), Mandos{});
}

// -32768 and -20000 lie past 16384 and so hold left and up, while 16000 and -16383 fall short.
// Bits 0 and 1 of buttons give the two punches, and a detached joystick reads nothing whatever it
// reports.
TEST_F(InputTest, JoystickStickHatAndFirstTwoButtonsHoldTheirCommands) {
  struct Case {
    JoystickReading stick;
    Mandos want;
  };
  const Case cases[] = {
      {{.attached = true}, {}},
      {{.attached = true, .x = -32768}, {.izquierda = true}},
      {{.attached = true, .x = 32767, .y = 32767}, {.abajo = true, .derecha = true}},
      {{.attached = true, .y = -20000}, {.arriba = true}},
      {{.attached = true, .x = 16000, .y = -16383}, {}},  // inside the dead zone of half the travel
      {{.attached = true, .hat_up = true, .hat_left = true}, {.arriba = true, .izquierda = true}},
      {{.attached = true, .buttons = 0x80000003u}, {.golpe_arriba = true, .golpe_abajo = true}},
      {{.attached = true, .buttons = 0xFFFFFFFCu}, {}},  // the other thirty buttons do nothing
      {{.attached = false, .x = -32768, .buttons = 1}, {}},
  };
  // host.joystick is replaced whole in each case, so no field carries over from the one before.
  for (const Case& c : cases) {
    host.joystick = c.stick;
    EXPECT_EQ(LeerMandos(host, kDerecho), c.want) << c.stick.x << "," << c.stick.y << " buttons " << c.stick.buttons;
  }
}

// The first gamepad goes to the right control only, so the left control reads nothing from it in
// either mode. The second gamepad (y=32767 down, button 2 the lower punch) and the 'A' key (left)
// feed the left control in a two-player match.
TEST_F(InputTest, TheFirstGamepadIsTheRightPlayersAndASecondOneTheLeftPlayers) {
  host.joystick = {.attached = true, .x = -32768, .buttons = 1};
  EXPECT_EQ(LeerMandos(host, ControlDe(Modo::DosJugadores, true)), Mandos{});
  EXPECT_EQ(LeerMandos(host, ControlDe(Modo::UnJugador, true)), Mandos{});
  host.second_joystick = {.attached = true, .y = 32767, .buttons = 2};
  host.keys.set('A');
  EXPECT_EQ(LeerMandos(host, ControlDe(Modo::DosJugadores, true)),
            (Mandos{.abajo = true, .izquierda = true, .golpe_abajo = true}));
  EXPECT_EQ(LeerMandos(host, ControlDe(Modo::DosJugadores, false)), (Mandos{.izquierda = true, .golpe_arriba = true}));
  // Even with 'A' held and a second gamepad attached, the one-player left control reads nothing.
  EXPECT_EQ(LeerMandos(host, ControlDe(Modo::UnJugador, true)), Mandos{});  // one player: keys alone
}

// The cases pin the edges. Any magnitude up to 16385 gives 0, the extremes give plus or minus
// 1000, and 24576, midway between 16384 and 32768, gives 500; 16400 already gives a positive
// value.
TEST(JoystickAxis, ScalesToTheRangeBeyondTheDeadZone) {
  struct Case {
    int raw, want;
  };
  const Case cases[] = {{0, 0},       {16383, 0},     {16384, 0},     {16385, 0},     {24576, 500},
                        {32767, 1000}, {-16384, 0},   {-16385, -0},   {-24576, -500}, {-32768, -1000}};
  for (const Case& c : cases) EXPECT_EQ(EscalarEje(c.raw, 1000, 50), c.want) << c.raw;
  EXPECT_GT(EscalarEje(16400, 1000, 50), 0);
}

// SDL's virtual joystick stands in for a real one plugged into the machine.
class SdlJoystickTest : public ::testing::Test {
 protected:
  // SDL's joystick subsystem has to be up before SdlJoystick is made.
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    joystick = std::make_unique<SdlJoystick>();
  }
  void TearDown() override {
    // The reader is destroyed before SDL_Quit, so none of it outlives SDL's joystick subsystem.
    joystick.reset();
    SDL_Quit();
  }
  // Attaches a virtual gamepad with 3 axes, 32 buttons and 1 hat, and returns its device index, or
  // a negative value on failure.
  int Attach() { return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 32, 1); }
  // Each polled event is handed to the reader, and the tests read its state only after such a
  // pump.
  void Pump() {
    SDL_Event event;
    SDL_JoystickUpdate();
    while (SDL_PollEvent(&event)) joystick->HandleEvent(event);
  }
  std::unique_ptr<SdlJoystick> joystick;
};

TEST_F(SdlJoystickTest, NoJoystickIsNothingAttached) {
  EXPECT_FALSE(joystick->Read(0).attached);
  EXPECT_FALSE(joystick->Read(1).attached);
  EXPECT_FALSE(joystick->Read(2).attached);
}

// Slots follow the order of arrival: a's button 0 shows in slot 0 as 1, and b's button 1 shows in
// slot 1 as 2. Once a is removed, b moves to slot 0 and slot 1 reads detached.
TEST_F(SdlJoystickTest, TwoGamepadsInTheOrderTheyCameAndTheSecondBecomesTheFirst) {
  const int first = Attach();
  ASSERT_GE(first, 0) << SDL_GetError();
  Pump();
  const int second = Attach();
  ASSERT_GE(second, 0) << SDL_GetError();
  Pump();
  // The test opens its own handles to set the virtual buttons; the reader sees the changes only
  // through pumped events.
  SDL_Joystick* a = SDL_JoystickOpen(first);
  SDL_Joystick* b = SDL_JoystickOpen(second);
  ASSERT_TRUE(a && b);
  SDL_JoystickSetVirtualButton(a, 0, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(b, 1, SDL_PRESSED);
  Pump();
  EXPECT_EQ(joystick->Read(0).buttons, 1u);
  EXPECT_EQ(joystick->Read(1).buttons, 2u);
  SDL_JoystickClose(a);
  ASSERT_EQ(SDL_JoystickDetachVirtual(first), 0);
  Pump();
  EXPECT_EQ(joystick->Read(0).buttons, 2u);
  EXPECT_FALSE(joystick->Read(1).attached);
  SDL_JoystickClose(b);
}

TEST_F(SdlJoystickTest, PluggedInDuringPlayItIsReadAndUnpluggedItIsDropped) {
  const int index = Attach();
  ASSERT_GE(index, 0) << SDL_GetError();
  Pump();
  SDL_Joystick* handle = SDL_JoystickOpen(index);
  ASSERT_NE(handle, nullptr);
  SDL_JoystickSetVirtualAxis(handle, 0, -32768);
  SDL_JoystickSetVirtualAxis(handle, 1, 20000);
  SDL_JoystickSetVirtualButton(handle, 1, SDL_PRESSED);
  // Buttons 1 and 31 set bits 1 and 31, giving 0x80000002; the axes come through raw, not scaled.
  SDL_JoystickSetVirtualButton(handle, 31, SDL_PRESSED);
  SDL_JoystickSetVirtualHat(handle, 0, SDL_HAT_RIGHTUP);
  Pump();
  JoystickReading reading = joystick->Read(0);
  EXPECT_TRUE(reading.attached);
  EXPECT_EQ(reading.x, -32768);
  EXPECT_EQ(reading.y, 20000);
  EXPECT_EQ(reading.buttons, 0x80000002u);
  EXPECT_TRUE(reading.hat_up && reading.hat_right && !reading.hat_down && !reading.hat_left);
  SDL_JoystickClose(handle);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  Pump();
  EXPECT_FALSE(joystick->Read(0).attached);
  // And plugged in again, it is picked up once more.
  ASSERT_GE(Attach(), 0);
  // Attached again after removal, the new device is read in slot 0.
  Pump();
  EXPECT_TRUE(joystick->Read(0).attached);
}

}  // namespace
}  // namespace trompezula
