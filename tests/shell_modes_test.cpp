// The game modes: how each starts and ends, the clock and the result they show, pause, the
// attract timer and the network item.
#include <gtest/gtest.h>

#include "clases.h"
#include "marcador.h"
#include "modos.h"
#include "opciones.h"
#include "support/game.h"

namespace {

constexpr int VK_F2 = 113, VK_F3 = 114, VK_F4 = 115, VK_F6 = 117, VK_F7 = 118;

class ModesTest : public GameTest {
 protected:
  ModesTest() { host.sound.played.clear(); }
  ~ModesTest() override {
    velocidad = 1;
    dificultad = 1;
  }
  const TDirectDrawSurface& Back() const { return form->DXDraw1.Surface(); }
  bool ShowsTitle() const { return Shows(Back(), "interf.bmp", 125, 15) && Back().Pixel(124, 100) == 0; }
  bool ShowsClock(const char* minute, bool colon, const char* tens, const char* units) const {
    const bool colon_as_wanted = Shows(Back(), "dp.bmp", 305, 408) == colon;
    return Shows(Back(), minute, 290, 408) && colon_as_wanted && Shows(Back(), tens, 318, 408) &&
           Shows(Back(), units, 338, 408);
  }
  bool ShowsHealth(const char* tens, const char* units, int x) const {
    return Shows(Back(), tens, x, 395) && Shows(Back(), units, x + 30, 395);
  }
};

TEST_F(ModesTest, OnePlayerStartSetsBothBoxersUp) {
  dificultad = 3;
  velocidad = 2;
  jugador->PatternPos = 0.5;
  Press(VK_F2);
  EXPECT_TRUE(modo_un_jugador && !modo_dos_jugadores && !modo_demo);
  EXPECT_TRUE(form->DXTimer1.Enabled());
  EXPECT_FALSE(form->Timer1.Enabled() || form->dos_jug.Enabled() || form->demo_timer.Enabled());
  EXPECT_EQ(host.sound.played, std::vector<std::string>{"timbre"});
  struct Row {
    TBoxeador* boxer;
    char facing;
    int pattern;
    double x, y;
    int fuerza;
  };
  for (const Row& row : {Row{jugador, 'D', 0, 135, 65, 1}, Row{enemigo, 'I', 1, 510, 310, 3}}) {
    EXPECT_EQ(row.boxer->orientacion, row.facing);
    EXPECT_EQ(row.boxer->PatternStart, row.pattern);
    EXPECT_EQ(row.boxer->PatternCount, 1);
    EXPECT_EQ(row.boxer->PatternSpeed, 0.18);
    EXPECT_EQ(row.boxer->X, row.x);
    EXPECT_EQ(row.boxer->Y, row.y);
    EXPECT_EQ(row.boxer->salud, 99);
    EXPECT_EQ(row.boxer->velocidad, 2);
    EXPECT_EQ(row.boxer->fuerza, row.fuerza);
    EXPECT_EQ(row.boxer->estado_ia, 1);
  }
  // The position within the still pose is left as it was and climbs back to rest.
  EXPECT_EQ(jugador->PatternPos, 0.5);
  form->DXTimer1Timer();
  EXPECT_NEAR(jugador->PatternPos, 0.86, 1e-12);
  form->DXTimer1Timer();
  EXPECT_EQ(jugador->PatternPos, 0.0);
  EXPECT_EQ(jugador->PatternSpeed, 0.0);
  // A two-player match afterwards gives the right boxer its ordinary strength again.
  Press(VK_F3);
  EXPECT_EQ(enemigo->fuerza, 1);
}

TEST_F(ModesTest, SetUpClearsWhatTheLastMatchLeftAndKeepsTheRest) {
  Press(VK_F2);
  jugador->golpe_abajo = jugador->golpe_arriba = jugador->acierto = true;
  enemigo->recibe_abajo = enemigo->recibe_arriba = true;
  enemigo->retroceso = 4;
  enemigo->pasos_x = 7;
  enemigo->bloqueos = 2;
  Press(VK_F6);
  EXPECT_FALSE(jugador->golpe_abajo || jugador->golpe_arriba || jugador->acierto);
  EXPECT_FALSE(enemigo->recibe_abajo || enemigo->recibe_arriba);
  EXPECT_EQ(enemigo->retroceso, 4);
  EXPECT_EQ(enemigo->pasos_x, 7);
  EXPECT_EQ(enemigo->bloqueos, 0);
}

TEST_F(ModesTest, EachStartReplacesWhateverRuns) {
  struct Row {
    int key;
    bool* flag;
    TDXTimer* timer;
  };
  const Row rows[] = {{VK_F2, &modo_un_jugador, &form->DXTimer1},
                      {VK_F3, &modo_dos_jugadores, &form->dos_jug},
                      {VK_F6, &modo_demo, &form->demo_timer}};
  for (const Row& from : rows) {
    for (const Row& to : rows) {
      Press(from.key);
      form->PausaP1Click();  // from Running and from Paused alike
      for (int i = 0; i < 2; ++i) {
        tiempo = 1234;
        Press(to.key);
        EXPECT_TRUE(*to.flag);
        EXPECT_EQ(modo_un_jugador + modo_dos_jugadores + modo_demo, 1);
        EXPECT_TRUE(to.timer->Enabled());
        EXPECT_EQ(form->DXTimer1.Enabled() + form->dos_jug.Enabled() + form->demo_timer.Enabled(), 1);
        EXPECT_FALSE(form->Timer1.Enabled());
        EXPECT_EQ(tiempo, 0);
      }
    }
  }
}

TEST_F(ModesTest, ClockCountsAGameMinuteIn3001Frames) {
  Press(VK_F2);
  struct Step {
    int frame;
    std::int32_t tiempo, minutos;
    const char* minute;
    bool colon;
    const char* tens;
    const char* units;
  };
  const Step steps[] = {
      {1, 2, 0, "0_.bmp", true, "0_.bmp", "0_.bmp"},     {49, 98, 0, "0_.bmp", true, "0_.bmp", "0_.bmp"},
      {50, 100, 0, "0_.bmp", false, "0_.bmp", "1_.bmp"}, {100, 200, 0, "0_.bmp", true, "0_.bmp", "2_.bmp"},
      {2999, 5998, 0, "0_.bmp", false, "5_.bmp", "9_.bmp"}, {3000, 6000, 0, "0_.bmp", true, "6_.bmp", "0_.bmp"},
      {3002, 2, 1, "1_.bmp", true, "0_.bmp", "0_.bmp"},
  };
  int frame = 0;
  for (const Step& step : steps) {
    while (frame < step.frame) {
      form->DXTimer1Timer();
      ++frame;
    }
    SCOPED_TRACE(step.frame);
    EXPECT_EQ(tiempo, step.tiempo);
    EXPECT_EQ(minutos, step.minutos);
    EXPECT_TRUE(ShowsClock(step.minute, step.colon, step.tens, step.units));
  }
}

TEST_F(ModesTest, MinuteEndFrameShowsNoClock) {
  Press(VK_F2);
  tiempo = 6000;
  form->DXTimer1Timer();
  EXPECT_EQ(tiempo, 0);
  EXPECT_EQ(minutos, 1);
  for (const char* digit : {"0_.bmp", "1_.bmp", "6_.bmp"})
    EXPECT_FALSE(Shows(Back(), digit, 290, 408) || Shows(Back(), digit, 338, 408)) << digit;
  EXPECT_FALSE(Shows(Back(), "dp.bmp", 305, 408));
}

TEST_F(ModesTest, MatchFrameShowsFloorPanelRopesHealthsAndBoxers) {
  Press(VK_F3);
  jugador->salud = 5;
  enemigo->salud = 10;
  form->dos_jugTimer();
  EXPECT_EQ(Back().Pixel(72, 30), 0xFFFF);
  EXPECT_EQ(Back().Pixel(300, 354), 0xFFFF);
  EXPECT_EQ(Back().Pixel(5, 5), 0);
  EXPECT_TRUE(ShowsHealth("0.bmp", "5.bmp", 108));
  EXPECT_TRUE(ShowsHealth("1.bmp", "0.bmp", 470));
  // Boxers are drawn over the display, centred on their positions; the left one on top.
  EXPECT_NE(Back().Pixel(135 - 40, 65), 0xFFFF);
  EXPECT_EQ(host.ScreenPixel(72, 30), 0xFFFF);
  // The ropes cover the panel's top rows.
  DibujarFondo();
  EXPECT_TRUE(Shows(Back(), "ring.bmp", 60, 13));
}

struct Ending {
  const char* name;
  std::int32_t left, right, minutes;
  const char* left_banner;   // over the left box, or nullptr
  const char* right_banner;  // over the right box, or nullptr
  const char* left_health;   // tens digit file of the health shown on the left, or nullptr
  const char* right_health;
};

class EndingTest : public ModesTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, ResultStaysFiveSecondsThenTheTitleReturns) {
  const Ending& e = GetParam();
  Press(VK_F2);
  form->DXTimer1Timer();
  host.sound.played.clear();
  jugador->salud = e.left;
  enemigo->salud = e.right;
  minutos = e.minutes;
  const int presents = host.presents;
  const std::uint64_t before = host.now;
  form->DXTimer1Timer();
  EXPECT_EQ(host.now - before, 5000u);
  EXPECT_EQ(host.sound.played, std::vector<std::string>{"timbre"});
  // The picture presented before the hold is the result; the title follows.
  EXPECT_EQ(host.presents, presents + 2);
  EXPECT_TRUE(ShowsTitle());
  EXPECT_FALSE(modo_un_jugador);
  EXPECT_FALSE(form->DXTimer1.Enabled());
  EXPECT_TRUE(form->Timer1.Enabled());
  form->PausaP1Click();  // a match that ended cannot be resumed
  EXPECT_FALSE(form->DXTimer1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest,
                         ::testing::Values(Ending{"KnockOutLeft", 0, 40, 0, "ko.bmp", nullptr, nullptr, "4.bmp"},
                                           Ending{"KnockOutRight", 40, -2, 1, nullptr, "ko.bmp", "4.bmp", nullptr},
                                           Ending{"KnockOutBoth", -1, 0, 3, "ko.bmp", nullptr, nullptr, "0.bmp"},
                                           Ending{"DecisionLeft", 60, 45, 3, "win.bmp", nullptr, nullptr, "4.bmp"},
                                           Ending{"DecisionRight", 12, 70, 3, nullptr, "win.bmp", "1.bmp", nullptr},
                                           Ending{"Draw", 50, 50, 3, nullptr, nullptr, nullptr, nullptr}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(EndingTest, ResultPictureShowsTheBannerAndTheOtherHealth) {
  const Ending& e = GetParam();
  Press(VK_F2);
  form->DXTimer1Timer();
  jugador->salud = e.left;
  enemigo->salud = e.right;
  minutos = e.minutes;
  ASSERT_TRUE(ComprobarFinal());
  const auto& back = Back();
  const auto expect_at = [&](const char* wanted, int x) {
    for (const char* file : {"ko.bmp", "win.bmp", "0.bmp", "1.bmp", "4.bmp"}) {
      const bool is_wanted = wanted && std::string(wanted) == file;
      EXPECT_EQ(Shows(back, file, x, 395), is_wanted) << file << " at " << x;
    }
  };
  expect_at(e.left_banner, 103);
  expect_at(e.right_banner, 465);
  if (e.left_health) {
    EXPECT_TRUE(Shows(back, e.left_health, 108, 395));
  }
  if (e.right_health) {
    EXPECT_TRUE(Shows(back, e.right_health, 470, 395));
  }
  const bool clock_drawn = e.left_banner || e.right_banner;
  EXPECT_EQ(Shows(back, (std::to_string(minutos) + "_.bmp").c_str(), 290, 408), clock_drawn);
}

TEST_F(ModesTest, NegativeHealthShowsNoDigits) {
  Press(VK_F2);
  DibujarFondo();
  DibujarNumero(-3, 470, 395);
  DibujarNumero(-15, 108, 395);
  for (const char* digit : {"0.bmp", "1.bmp", "3.bmp", "5.bmp"}) {
    EXPECT_FALSE(Shows(Back(), digit, 470, 395) || Shows(Back(), digit, 500, 395)) << digit;
    EXPECT_FALSE(Shows(Back(), digit, 108, 395) || Shows(Back(), digit, 138, 395)) << digit;
  }
  DibujarNumero(0, 470, 395);
  EXPECT_TRUE(ShowsHealth("0.bmp", "0.bmp", 470));
}

TEST_F(ModesTest, DecisionAtMinuteThreeShowsMinuteThreeSecondsZero) {
  Press(VK_F2);
  jugador->salud = 60;
  enemigo->salud = 45;
  minutos = 3;
  tiempo = 0;
  ASSERT_TRUE(ComprobarFinal());
  EXPECT_TRUE(ShowsClock("3_.bmp", true, "0_.bmp", "0_.bmp"));
  EXPECT_TRUE(ShowsHealth("4.bmp", "5.bmp", 470));
}

TEST_F(ModesTest, KnockOutRightAfterAMinuteEndCountsTheMinuteAgainAndShowsNoClock) {
  Press(VK_F2);
  tiempo = 5998;
  form->DXTimer1Timer();  // the clock reaches 6000
  jugador->salud = 0;
  ASSERT_TRUE(ComprobarFinal());
  EXPECT_EQ(minutos, 1);
  EXPECT_EQ(tiempo, 0);
  for (const char* digit : {"0_.bmp", "1_.bmp", "6_.bmp"})
    EXPECT_FALSE(Shows(Back(), digit, 290, 408) || Shows(Back(), digit, 338, 408)) << digit;
}

TEST_F(ModesTest, ComprobarFinalDuringTheMatchDoesNothing) {
  Press(VK_F2);
  form->DXTimer1Timer();
  minutos = 2;
  host.sound.played.clear();
  const auto pixels = [this] {
    std::vector<std::uint16_t> all;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) all.push_back(Back().Pixel(x, y));
    return all;
  };
  const auto before = pixels();
  EXPECT_FALSE(ComprobarFinal());
  EXPECT_TRUE(host.sound.played.empty());
  EXPECT_EQ(tiempo, 2);
  EXPECT_EQ(pixels(), before);
}

TEST_F(ModesTest, MatchDecidedAtThreeMinutesInFrame9004) {
  dificultad = 0;  // a computer that never attacks, against a player who never moves
  Press(VK_F2);
  int frames = 0;
  while (modo_un_jugador && frames < 10000) {
    form->DXTimer1Timer();
    ++frames;
    if (frames == 9003) {
      EXPECT_EQ(minutos, 3);
    }
  }
  EXPECT_EQ(frames, 9004);
  EXPECT_TRUE(ShowsTitle());
}

TEST_F(ModesTest, DemoEndsInTheFrameAfterItsFirstMinuteWithoutAHold) {
  Press(VK_F6);
  jugador->salud = 0;  // a knock-out does not end the demo
  int frames = 0;
  const std::uint64_t start = host.now;
  while (modo_demo && frames < 5000) {
    form->demo_timerTimer();
    ++frames;
  }
  EXPECT_EQ(frames, 3002);
  EXPECT_EQ(host.now, start);
  EXPECT_TRUE(ShowsTitle());
  EXPECT_FALSE(form->demo_timer.Enabled());
  EXPECT_TRUE(form->Timer1.Enabled());
}

TEST_F(ModesTest, PauseTwiceResumesWhereTheMatchStood) {
  form->PausaP1Click();  // nothing runs: nothing happens
  EXPECT_FALSE(form->AlgunTemporizadorActivo());
  Press(VK_F3);
  form->dos_jugTimer();
  Press(VK_P);
  EXPECT_FALSE(form->dos_jug.Enabled());
  EXPECT_TRUE(modo_dos_jugadores);
  host.now += 60000;
  Application.ProcessMessages();
  EXPECT_EQ(tiempo, 2);  // the clock stands still, and no attract tick replaced the match
  EXPECT_TRUE(modo_dos_jugadores);
  Press(VK_P);
  EXPECT_TRUE(form->dos_jug.Enabled());
  host.now += 20;
  Application.ProcessMessages();
  EXPECT_EQ(tiempo, 4);
}

TEST_F(ModesTest, AttractTimerStartsTheDemoOnlyWhenNoLoopRuns) {
  host.now = 29999;
  Application.ProcessMessages();
  EXPECT_FALSE(modo_demo);
  host.now = 30000;
  Application.ProcessMessages();
  EXPECT_TRUE(modo_demo);
  EXPECT_TRUE(form->demo_timer.Enabled());
}

TEST_F(ModesTest, AboutScreenDuringAMatchLetsTheDemoTakeOverThirtySecondsLater) {
  Press(VK_F2);
  host.now = 1000;
  Press(VK_F7);
  EXPECT_TRUE(modo_un_jugador);
  host.now = 30999;
  Application.ProcessMessages();
  EXPECT_TRUE(modo_un_jugador);
  host.now = 31000;
  Application.ProcessMessages();
  EXPECT_TRUE(modo_demo);
  EXPECT_FALSE(modo_un_jugador);
}

TEST_F(ModesTest, NetworkItemOnlySaysJa) {
  Press(VK_F2);
  form->DXTimer1Timer();
  const double x = jugador->X;
  Press(VK_F4);
  EXPECT_EQ(host.messages, std::vector<std::string>{"JA!!!"});
  EXPECT_TRUE(modo_un_jugador && form->DXTimer1.Enabled() && !form->Timer1.Enabled());
  EXPECT_EQ(tiempo, 2);
  EXPECT_EQ(jugador->X, x);
}

TEST_F(ModesTest, InactiveWindowStopsTheMatchUntilActivatedAgain) {
  Press(VK_F2);
  host.active = false;
  for (int i = 0; i < 100; ++i) Application.ProcessMessages(20);
  EXPECT_EQ(tiempo, 0);
  host.active = true;
  host.now += 17;
  Application.ProcessMessages();
  EXPECT_EQ(tiempo, 2);
}

}  // namespace
