// The whole game under bad options and device faults, played through its message loop: absurd
// speeds and difficulties from the options file, no sound device, a joystick pulled out
// mid-match, the window losing and regaining activation, and a full screen the desktop refuses.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/sdl_joystick.h"
#include "support/game.h"

namespace trompezula {
namespace {

using namespace vk;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class FaultTest : public GameTest {
 protected:
  FaultTest() = default;
  explicit FaultTest(std::string_view options) : GameTest(options) {}

  // Runs the message loop, as the program does, until the mode under way has ended and its
  // result has gone; the pictures it presented meanwhile, one a frame and the title at the end.
  int PlayToTheEnd() {
    const int before = host.presents;
    const auto under_way = [this] { return EnJuego(form->partido) || Application.Holding(); };
    for (int pass = 0; under_way() && pass < 100000; ++pass) Application.ProcessMessages(kForever);
    EXPECT_FALSE(under_way()) << "the mode did not end";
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
  Press(kF2);
  EXPECT_EQ(form->partido.jugador.velocidad, row.speed);
  EXPECT_EQ(form->partido.enemigo.velocidad, row.speed);
  EXPECT_EQ(form->partido.enemigo.fuerza, row.difficulty);
  EXPECT_LE(PlayToTheEnd(), 9004 + 2);  // decided at three minutes at the latest
  EXPECT_TRUE(ShowsTitle());
  EXPECT_TRUE(form->Timer1.Enabled());

  Press(kF6);
  EXPECT_EQ(form->partido.jugador.velocidad, row.speed);
  EXPECT_EQ(PlayToTheEnd(), 3002 + 1);  // the demo's minute, whatever the boxers did
  EXPECT_TRUE(ShowsTitle());

  Press(kEscape);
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
    form->opciones.dificultad = 3;  // a computer that lands punches on a player who stands still
    form->partido.azar.semilla = 7;
    Press(kF2);
    const int pictures = PlayToTheEnd();
    return Outcome{pictures, form->partido.jugador.salud, form->partido.enemigo.salud};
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
      host.joystick = joystick.Read(0);
      form->DXTimer1Timer();
    };
    Press(kF3);
    frame();
    EXPECT_FALSE(host.joystick.attached);  // none plugged in: the keys alone play

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 32, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    frame();
    SDL_Joystick* handle = SDL_JoystickOpen(index);
    ASSERT_NE(handle, nullptr) << SDL_GetError();
    SDL_JoystickSetVirtualAxis(handle, 0, -32768);  // stick hard left
    SDL_JoystickSetVirtualButton(handle, 0, SDL_PRESSED);  // upper glove
    const double plugged = form->partido.enemigo.X;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_LT(form->partido.enemigo.X, plugged);
    EXPECT_TRUE(form->partido.enemigo.golpe_arriba);

    // Pulled out with the stick still over and the button still down.
    SDL_JoystickClose(handle);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    for (int i = 0; i < 40; ++i) frame();  // the punch under way runs out
    const double stopped = form->partido.enemigo.X;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FALSE(host.joystick.attached);
    EXPECT_EQ(form->partido.enemigo.X, stopped);
    EXPECT_FALSE(form->partido.enemigo.golpe_arriba || form->partido.enemigo.golpe_abajo);
    EXPECT_TRUE(EnJuego(form->partido));

    host.keys.set(kNumpad4);  // the right player's keys still answer
    frame();
    EXPECT_EQ(form->partido.enemigo.X, stopped - 1);
  }
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST_F(FaultTest, AWindowThatLosesActivationMidMatchStopsAndResumesWithoutCatchingUp) {
  Press(kF3);
  host.keys.set('D');  // the left player walks right throughout
  RunFor(1000);
  const std::int32_t clock = form->partido.tiempo;
  const double x = form->partido.jugador.X;
  EXPECT_GT(clock, 0);

  host.active = false;  // ten seconds in another program
  RunFor(10000);
  EXPECT_EQ(form->partido.tiempo, clock);
  EXPECT_EQ(form->partido.jugador.X, x);

  host.active = true;
  RunFor(1000);
  EXPECT_NEAR((form->partido.tiempo - clock) / 2, 60, 1);  // a second's frames, not eleven seconds'
  EXPECT_GT(form->partido.jugador.X, x);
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
  EXPECT_TRUE(Usable());
  EXPECT_TRUE(ShowsTitle());

  Press(kF2);
  RunFor(500);
  testing::internal::CaptureStderr();
  Press(kF5);
  testing::internal::GetCapturedStderr();
  host.events.push_back({HostEvent::Kind::MouseMove});
  const std::int32_t clock = form->partido.tiempo;
  RunFor(500);
  EXPECT_TRUE(Usable());
  EXPECT_TRUE(EnJuego(form->partido));
  EXPECT_GT(form->partido.tiempo, clock);  // the match went on

  Press(kEscape);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(folder.Read("OPC"), "1\r\n1\r\n0\r\n1\r\n");  // the window it played in
}

}  // namespace
}  // namespace trompezula
