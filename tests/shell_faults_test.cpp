// The whole game under bad options and device faults, played through its message loop: absurd
// speeds and difficulties from the options file, no sound device, a joystick pulled out
// mid-match, the window losing and regaining activation, and a full screen the desktop refuses.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "clases.h"
#include "marcador.h"
#include "modos.h"
#include "opciones.h"
#include "random.h"
#include "sdl_joystick.h"
#include "support/game.h"

namespace {

constexpr int VK_F2 = 113, VK_F3 = 114, VK_F5 = 116, VK_F6 = 117;
constexpr int VK_D = 68, VK_NUMPAD4 = 100;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class FaultTest : public GameTest {
 protected:
  FaultTest() = default;
  explicit FaultTest(std::string_view options) : GameTest(options) {}

  // Runs the message loop, as the program does, until the mode of `flag` ends; the pictures it
  // presented meanwhile, one a frame and the title at the end.
  int PlayToTheEnd(const bool& flag) {
    const int before = host.presents;
    for (int pass = 0; flag && pass < 100000; ++pass) Application.ProcessMessages(kForever);
    EXPECT_FALSE(flag) << "the mode did not end";
    return host.presents - before;
  }
  // Runs the message loop for `ms` milliseconds of the host's clock.
  void RunFor(std::uint64_t ms) {
    const std::uint64_t end = host.now + ms;
    while (host.now < end) Application.ProcessMessages(static_cast<std::uint32_t>(end - host.now));
  }
  bool ShowsTitle() const { return Shows(form->DXDraw1.Surface(), "interf.bmp", 125, 15); }

  static constexpr std::uint32_t kForever = std::numeric_limits<std::uint32_t>::max();
};

// --- Speeds and difficulties out of range, as a hand-edited options file may hold them ---------

struct OutOfRange {
  const char* name;
  std::int32_t speed, difficulty;
};

std::string OptionsFile(const OutOfRange& row) {
  return std::to_string(row.speed) + "\r\n" + std::to_string(row.difficulty) + "\r\n0\r\n1\r\n";
}

class OutOfRangeOptionsTest : public FaultTest, public ::testing::WithParamInterface<OutOfRange> {
 protected:
  OutOfRangeOptionsTest() : FaultTest(OptionsFile(GetParam())) { host.keep_presented = false; }
};

TEST_P(OutOfRangeOptionsTest, AWholeMatchAndADemoPlayWithTheValuesAsRead) {
  const OutOfRange& row = GetParam();
  Press(VK_F2);
  EXPECT_EQ(jugador->velocidad, row.speed);
  EXPECT_EQ(enemigo->velocidad, row.speed);
  EXPECT_EQ(enemigo->fuerza, row.difficulty);
  EXPECT_LE(PlayToTheEnd(modo_un_jugador), 9004 + 2);  // decided at three minutes at the latest
  EXPECT_TRUE(ShowsTitle());
  EXPECT_TRUE(form->Timer1.Enabled());

  Press(VK_F6);
  EXPECT_EQ(jugador->velocidad, row.speed);
  EXPECT_EQ(PlayToTheEnd(modo_demo), 3002 + 1);  // the demo's minute, whatever the boxers did
  EXPECT_TRUE(ShowsTitle());

  Press(VK_ESCAPE);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(folder.Read("OPC"), OptionsFile(row));
  EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(, OutOfRangeOptionsTest,
                         ::testing::Values(OutOfRange{"Zero", 0, 0}, OutOfRange{"MinusOne", -1, -1},
                                           OutOfRange{"Smallest", kMin, kMin}, OutOfRange{"Largest", kMax, kMax},
                                           OutOfRange{"LargestSpeedSmallestDifficulty", kMax, kMin},
                                           OutOfRange{"SmallestSpeedLargestDifficulty", kMin, kMax}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- Devices ------------------------------------------------------------------------------------

TEST_F(FaultTest, WithoutASoundDeviceAWholeMatchPlaysTheSameInSilence) {
  struct Outcome {
    int pictures;
    std::int32_t left, right;
    bool operator==(const Outcome&) const = default;
  };
  const auto play = [this] {
    dificultad = 3;  // a computer that lands punches on a player who stands still
    RandSeed = 7;
    Press(VK_F2);
    const int pictures = PlayToTheEnd(modo_un_jugador);
    return Outcome{pictures, jugador->salud, enemigo->salud};
  };
  host.keep_presented = false;
  const Outcome sounding = play();
  EXPECT_GT(std::count(host.sound.played.begin(), host.sound.played.end(), "golpe"), 0);

  host.has_sound = false;
  host.sound.played.clear();
  Restart();
  EXPECT_EQ(form->DXSound1.Device(), nullptr);
  const Outcome silent = play();
  EXPECT_EQ(silent, sounding);
  EXPECT_TRUE(host.sound.played.empty());
  EXPECT_TRUE(ShowsTitle());
}

// SDL's virtual joystick stands in for a gamepad; between frames the test does what the SDL
// host does: follow the devices plugged in and out, and hand the game the first one's reading.
TEST_F(FaultTest, AJoystickPulledOutMidMatchLeavesTheRightBoxerToTheKeys) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  {
    SdlJoystick joystick;
    const auto frame = [&] {
      SDL_Event event;
      SDL_JoystickUpdate();
      while (SDL_PollEvent(&event)) joystick.HandleEvent(event);
      host.joystick = joystick.Read();
      form->dos_jugTimer();
    };
    Press(VK_F3);
    frame();
    EXPECT_FALSE(host.joystick.attached);  // none plugged in: the keys alone play

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 32, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    frame();
    SDL_Joystick* handle = SDL_JoystickOpen(index);
    ASSERT_NE(handle, nullptr) << SDL_GetError();
    SDL_JoystickSetVirtualAxis(handle, 0, -32768);  // stick hard left
    SDL_JoystickSetVirtualButton(handle, 0, SDL_PRESSED);  // upper glove
    const double plugged = enemigo->X;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_LT(enemigo->X, plugged);
    EXPECT_TRUE(enemigo->golpe_arriba);

    // Pulled out with the stick still over and the button still down.
    SDL_JoystickClose(handle);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    for (int i = 0; i < 40; ++i) frame();  // the punch under way runs out
    const double stopped = enemigo->X;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FALSE(host.joystick.attached);
    EXPECT_EQ(enemigo->X, stopped);
    EXPECT_FALSE(enemigo->golpe_arriba || enemigo->golpe_abajo);
    EXPECT_TRUE(modo_dos_jugadores);

    host.keys.set(VK_NUMPAD4);  // the right player's keys still answer
    frame();
    EXPECT_EQ(enemigo->X, stopped - 1);
  }
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST_F(FaultTest, AWindowThatLosesActivationMidMatchStopsAndResumesWithoutCatchingUp) {
  Press(VK_F3);
  host.keys.set(VK_D);  // the left player walks right throughout
  RunFor(1000);
  const std::int32_t clock = tiempo;
  const double x = jugador->X;
  EXPECT_GT(clock, 0);

  host.active = false;  // ten seconds in another program
  RunFor(10000);
  EXPECT_EQ(tiempo, clock);
  EXPECT_EQ(jugador->X, x);

  host.active = true;
  RunFor(1000);
  EXPECT_NEAR((tiempo - clock) / 2, 60, 1);  // a second's frames, not eleven seconds'
  EXPECT_GT(jugador->X, x);
}

// "OPC" asks for full screen, and the desktop refuses it at start-up and again at F5.
class RefusedFullScreenTest : public FaultTest {
 protected:
  RefusedFullScreenTest() : FaultTest("1\r\n1\r\n1\r\n1\r\n") {}

  bool Usable() const {
    return !host.full_screen && host.bordered && host.cursor_visible && form->Juego1.Visible &&
           form->Opciones1.Visible && form->Calumbreta1.Visible && !form->PantallaCompleta1.Checked;
  }
};

TEST_F(RefusedFullScreenTest, StartUpCompletesAndTheWindowStaysUsableThroughAMatch) {
  host.full_screen_allowed = false;
  testing::internal::CaptureStderr();
  Restart();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  ASSERT_NE(jugador, nullptr);
  EXPECT_TRUE(Usable());
  EXPECT_TRUE(ShowsTitle());

  Press(VK_F2);
  RunFor(500);
  testing::internal::CaptureStderr();
  Press(VK_F5);
  testing::internal::GetCapturedStderr();
  host.events.push_back({HostEvent::Kind::MouseMove});
  const std::int32_t clock = tiempo;
  RunFor(500);
  EXPECT_TRUE(Usable());
  EXPECT_TRUE(modo_un_jugador);
  EXPECT_GT(tiempo, clock);  // the match went on

  Press(VK_ESCAPE);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(folder.Read("OPC"), "1\r\n1\r\n0\r\n1\r\n");  // the window it played in
}

}  // namespace
