// The game modes: how each starts and ends, the clock and the result they show, pause, the
// attract timer and the network item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/dibujo_partido.h"
#include "support/game.h"

namespace trompezula {
namespace {

using namespace vk;

// Runs the whole game and reads results off the back surface. ShowsClock looks at y 408: minute at
// x 290, colon at 305, tens at 318, units at 338. ShowsHealth looks at y 395, with the units 30
// pixels right of the tens; the boxes start at x 108 on the left and 470 on the right.
class ModesTest : public GameTest {
 protected:
  // Drops the sounds played at start-up, so each test sees only the sounds its own steps play.
  ModesTest() { host.sound.played.clear(); }
  Partido& Match() { return form->partido; }
  // Whether `modo` is the mode under way.
  bool Running(Modo modo) const { return EnJuego(form->partido) && form->partido.modo == modo; }
  const TDirectDrawSurface& Back() const { return form->DXDraw1.Surface(); }
  // Besides the title bitmap at (125, 15), requires pixel (124, 100), just left of it, to be 0.
  bool ShowsTitle() const { return Shows(Back(), "interf.bmp", 125, 15) && Back().Pixel(124, 100) == 0; }
  bool ShowsClock(const char* minute, bool colon, const char* tens, const char* units) const {
    // The colon check works both ways: with colon false it passes only when dp.bmp is absent.
    const bool colon_as_wanted = Shows(Back(), "dp.bmp", 305, 408) == colon;
    return Shows(Back(), minute, 290, 408) && colon_as_wanted && Shows(Back(), tens, 318, 408) &&
           Shows(Back(), units, 338, 408);
  }
  bool ShowsHealth(const char* tens, const char* units, int x) const {
    return Shows(Back(), tens, x, 395) && Shows(Back(), units, x + 30, 395);
  }
};

TEST_F(ModesTest, OnePlayerStartSetsBothBoxersUp) {
  form->opciones.dificultad = 3;
  form->opciones.velocidad = 2;
  Match().jugador.PatternPos = 0.5;
  // F2 starts a one-player match. Both boxers take the speed option, the left gets strength 1 and
  // the right gets the difficulty, here 3. The bell plays, the frame timer runs and the attract
  // timer stops.
  Press(kF2);
  EXPECT_TRUE(Running(Modo::UnJugador));
  EXPECT_TRUE(form->DXTimer1.Enabled());
  EXPECT_FALSE(form->Timer1.Enabled());
  EXPECT_EQ(host.sound.played, std::vector<std::string>{"timbre"});
  struct Row {
    const TBoxeador* boxer;
    char facing;
    int pattern;
    double x, y;
    int fuerza;
  };
  for (const Row& row : {Row{&Match().jugador, 'D', 0, 135, 65, 1}, Row{&Match().enemigo, 'I', 1, 510, 310, 3}}) {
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
  EXPECT_EQ(Match().jugador.PatternPos, 0.5);
  // One frame moves PatternPos from 0.5 to 0.86, a step of 0.36, twice PatternSpeed. The next step
  // would pass 1.0, the one-pattern count, and the test expects it back at 0 with the speed set to
  // 0.
  form->DXTimer1Timer();
  EXPECT_NEAR(Match().jugador.PatternPos, 0.86, 1e-12);
  form->DXTimer1Timer();
  EXPECT_EQ(Match().jugador.PatternPos, 0.0);
  EXPECT_EQ(Match().jugador.PatternSpeed, 0.0);
  // A two-player match afterwards gives the right boxer its ordinary strength again.
  Press(kF3);
  // F3 gives the right boxer strength 1 again, though the difficulty is still 3.
  EXPECT_EQ(Match().enemigo.fuerza, 1);
}

TEST_F(ModesTest, SetUpClearsWhatTheLastMatchLeftAndKeepsTheRest) {
  // Sets flags a finished exchange could leave, then starts another mode. The punch, hit and block
  // state must clear, while the recoil and step counters carry over unchanged.
  Press(kF2);
  Match().jugador.golpe_abajo = Match().jugador.golpe_arriba = Match().jugador.acierto = true;
  Match().enemigo.recibe_abajo = Match().enemigo.recibe_arriba = true;
  Match().enemigo.retroceso = 4;
  Match().enemigo.pasos_x = 7;
  Match().enemigo.bloqueos = 2;
  Press(kF6);
  EXPECT_FALSE(Match().jugador.golpe_abajo || Match().jugador.golpe_arriba || Match().jugador.acierto);
  EXPECT_FALSE(Match().enemigo.recibe_abajo || Match().enemigo.recibe_arriba);
  EXPECT_EQ(Match().enemigo.retroceso, 4);
  EXPECT_EQ(Match().enemigo.pasos_x, 7);
  EXPECT_EQ(Match().enemigo.bloqueos, 0);
}

TEST_F(ModesTest, EachStartReplacesWhateverRuns) {
  struct Row {
    int key;
    Modo modo;
  };
  const Row rows[] = {{kF2, Modo::UnJugador}, {kF3, Modo::DosJugadores}, {kF6, Modo::Demo}};
  for (const Row& from : rows) {
    for (const Row& to : rows) {
      Press(from.key);
      // PausaP1Click toggles, so each start below is first tried from a paused match. The inner
      // loop then tries it again from the match it just started, which covers starting the same
      // mode twice.
      form->PausaP1Click();  // from Running and from Paused alike
      for (int i = 0; i < 2; ++i) {
        // 1234 stands for any clock left running; each start must put it back to 0.
        Match().tiempo = 1234;
        Press(to.key);
        EXPECT_TRUE(Running(to.modo));
        EXPECT_TRUE(form->DXTimer1.Enabled());
        EXPECT_FALSE(form->Timer1.Enabled());
        EXPECT_EQ(Match().tiempo, 0);
      }
    }
  }
}

TEST_F(ModesTest, TheSameModeAgainKeepsTheFramesCadenceAndAnotherStartsAFreshOne) {
  // Frames fall due 16 ms apart. F2 at 0 sets the first frame for 16, and F2 again at 10 keeps it,
  // so the pass at 17 runs one frame (tiempo 2). F6 at 27 sets a new one for 43, so nothing runs
  // at 34 and one frame runs at 44.
  Press(kF2);
  host.now += 10;
  Press(kF2);  // still due 16 ms after the first start
  host.now += 7;
  Application.ProcessMessages();
  EXPECT_EQ(Match().tiempo, 2);
  host.now += 10;
  Press(kF6);  // a new cadence: due 16 ms from now, not from the last frame
  host.now += 7;
  Application.ProcessMessages();
  EXPECT_EQ(Match().tiempo, 0);
  host.now += 10;
  Application.ProcessMessages();
  EXPECT_EQ(Match().tiempo, 2);
}

TEST_F(ModesTest, ClockCountsAGameMinuteIn3001Frames) {
  // Every frame adds 2 to tiempo, and the seconds shown are tiempo / 100: 5998 shows 59 and 6000
  // shows 60. The colon shows in even seconds, so it is on at 98 and 200 and off at 100 and 5998.
  // Frame 3001 carries 6000 over into a minute and frame 3002 shows 1:00 with tiempo 2, so a game
  // minute takes 3001 frames.
  Press(kF2);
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
    EXPECT_EQ(Match().tiempo, step.tiempo);
    EXPECT_EQ(Match().minutos, step.minutos);
    EXPECT_TRUE(ShowsClock(step.minute, step.colon, step.tens, step.units));
  }
}

TEST_F(ModesTest, MinuteEndFrameShowsNoClock) {
  Press(kF2);
  // The frame that finds 6000 sets tiempo to 0 and counts the minute. It draws neither digits nor
  // colon at the clock's places.
  Match().tiempo = 6000;
  form->DXTimer1Timer();
  EXPECT_EQ(Match().tiempo, 0);
  EXPECT_EQ(Match().minutos, 1);
  for (const char* digit : {"0_.bmp", "1_.bmp", "6_.bmp"})
    EXPECT_FALSE(Shows(Back(), digit, 290, 408) || Shows(Back(), digit, 338, 408)) << digit;
  EXPECT_FALSE(Shows(Back(), "dp.bmp", 305, 408));
}

TEST_F(ModesTest, MatchFrameShowsFloorPanelRopesHealthsAndBoxers) {
  Press(kF3);
  // These values pick which digit files must show: 5 shows as 0 and 5 on the left, 10 as 1 and 0
  // on the right.
  Match().jugador.salud = 5;
  Match().enemigo.salud = 10;
  form->DXTimer1Timer();
  EXPECT_EQ(Back().Pixel(72, 30), 0xFFFF);
  EXPECT_EQ(Back().Pixel(300, 354), 0xFFFF);
  EXPECT_EQ(Back().Pixel(5, 5), 0);
  EXPECT_TRUE(ShowsHealth("0.bmp", "5.bmp", 108));
  EXPECT_TRUE(ShowsHealth("1.bmp", "0.bmp", 470));
  // Boxers are drawn over the display, centred on their positions; the left one on top.
  EXPECT_NE(Back().Pixel(135 - 40, 65), 0xFFFF);
  EXPECT_EQ(host.ScreenPixel(72, 30), 0xFFFF);
  // The ropes cover the panel's top rows.
  Partido sin_boxeadores = Match();
  sin_boxeadores.jugador.X = sin_boxeadores.enemigo.X = -1000;
  DibujoDelPartido(form->imagenes).Frame(form->DXDraw1.Surface(), sin_boxeadores);
  EXPECT_TRUE(Shows(Back(), "ring.bmp", 60, 13));
}

// One ending: the healths and minute a frame finds, then what the held result shows. ko.bmp marks
// a knocked-out boxer's box and win.bmp the winner's box on a decision. The other box shows the
// other boxer's health, given here by its tens digit.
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
  Press(kF2);
  form->DXTimer1Timer();
  host.sound.played.clear();
  Match().jugador.salud = e.left;
  Match().enemigo.salud = e.right;
  Match().minutos = e.minutes;
  const int presents = host.presents;
  const std::uint64_t before = host.now;
  // This frame finds the ending. It rings the bell once, presents the result and starts a hold of
  // the message loop.
  form->DXTimer1Timer();
  EXPECT_EQ(host.sound.played, std::vector<std::string>{"timbre"});
  // The result is presented and held, the window alive; the title follows five seconds later.
  EXPECT_EQ(host.presents, presents + 1);
  EXPECT_FALSE(ShowsTitle());
  EXPECT_TRUE(Application.Holding());
  // At 4999 ms the result still shows. Settle must then run the loop on to exactly 5000 ms and
  // present the title once more.
  host.now = before + 4999;
  Application.ProcessMessages();
  EXPECT_FALSE(ShowsTitle());
  Settle();
  EXPECT_EQ(host.now - before, 5000u);
  EXPECT_EQ(host.presents, presents + 2);
  EXPECT_TRUE(ShowsTitle());
  EXPECT_FALSE(Running(Modo::UnJugador));
  EXPECT_FALSE(form->DXTimer1.Enabled());
  EXPECT_TRUE(form->Timer1.Enabled());
  // Pause only toggles a match that is still under way.
  form->PausaP1Click();  // a match that ended cannot be resumed
  EXPECT_FALSE(form->DXTimer1.Enabled());
}

// A health of 0 or below is a knock-out (0, -2, -1). With both boxers down, only the left gets
// ko.bmp and the right shows 0. At minute 3 the higher health wins on a decision, and equal
// healths show no banner at all.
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
  Press(kF2);
  form->DXTimer1Timer();
  Match().jugador.salud = e.left;
  Match().enemigo.salud = e.right;
  Match().minutos = e.minutes;
  form->DXTimer1Timer();
  ASSERT_TRUE(Application.Holding());
  const auto& back = Back();
  const auto expect_at = [&](const char* wanted, int x) {
    // Each of the five files is checked at x and y 395. Only the wanted file may show there, and
    // with nullptr none of them may.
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
  // The clock is drawn only on a result with a banner; a draw leaves it off.
  const bool clock_drawn = e.left_banner || e.right_banner;
  EXPECT_EQ(Shows(back, (std::to_string(Match().minutos) + "_.bmp").c_str(), 290, 408), clock_drawn);
}

TEST_F(ModesTest, NegativeHealthShowsNoDigits) {
  Press(kF2);
  // Draws a copy directly, so the shown healths can take values that play never leaves in them.
  Partido p = Match();
  p.salud_mostrada_derecha = -3;
  p.salud_mostrada_izquierda = -15;
  const DibujoDelPartido dibujo(form->imagenes);
  dibujo.Frame(form->DXDraw1.Surface(), p);
  // At -3 and -15 neither box shows a digit; at 0 the right box shows 0 and 0.
  for (const char* digit : {"0.bmp", "1.bmp", "3.bmp", "5.bmp"}) {
    EXPECT_FALSE(Shows(Back(), digit, 470, 395) || Shows(Back(), digit, 500, 395)) << digit;
    EXPECT_FALSE(Shows(Back(), digit, 108, 395) || Shows(Back(), digit, 138, 395)) << digit;
  }
  p.salud_mostrada_derecha = 0;
  dibujo.Frame(form->DXDraw1.Surface(), p);
  EXPECT_TRUE(ShowsHealth("0.bmp", "0.bmp", 470));
}

TEST_F(ModesTest, DecisionAtMinuteThreeShowsMinuteThreeSecondsZero) {
  Press(kF2);
  Match().jugador.salud = 60;
  Match().enemigo.salud = 45;
  Match().minutos = 3;
  Match().tiempo = 0;
  // A decision at 3 minutes and tiempo 0 shows 3:00 with the colon, and the loser's 45 in the
  // right box.
  form->DXTimer1Timer();
  ASSERT_TRUE(Application.Holding());
  EXPECT_TRUE(ShowsClock("3_.bmp", true, "0_.bmp", "0_.bmp"));
  EXPECT_TRUE(ShowsHealth("4.bmp", "5.bmp", 470));
}

TEST_F(ModesTest, KnockOutRightAfterAMinuteEndCountsTheMinuteAgainAndShowsNoClock) {
  Press(kF2);
  // 5998 plus one frame is 6000. The next frame both carries the minute (minutos 1, tiempo 0) and
  // finds the knock-out, and its result has no clock drawn.
  Match().tiempo = 5998;
  form->DXTimer1Timer();  // the clock reaches 6000
  Match().jugador.salud = 0;
  form->DXTimer1Timer();
  ASSERT_TRUE(Application.Holding());
  EXPECT_EQ(Match().minutos, 1);
  EXPECT_EQ(Match().tiempo, 0);
  for (const char* digit : {"0_.bmp", "1_.bmp", "6_.bmp"})
    EXPECT_FALSE(Shows(Back(), digit, 290, 408) || Shows(Back(), digit, 338, 408)) << digit;
}

TEST_F(ModesTest, MatchDecidedAtThreeMinutesInFrame9004) {
  // With nothing happening, each minute takes 3001 frames, so frame 9003 reaches minute 3 and
  // frame 9004 decides the match.
  form->opciones.dificultad = 0;  // a computer that never attacks, against a player who never moves
  Press(kF2);
  int frames = 0;
  while (Running(Modo::UnJugador) && frames < 10000) {
    form->DXTimer1Timer();
    ++frames;
    if (frames == 9003) {
      EXPECT_EQ(Match().minutos, 3);
    }
  }
  EXPECT_EQ(frames, 9004);
  Settle();
  EXPECT_TRUE(ShowsTitle());
}

TEST_F(ModesTest, DemoEndsInTheFrameAfterItsFirstMinuteWithoutAHold) {
  Press(kF6);
  // Frames are driven directly, so host.now must not move. The demo ends in frame 3002, one after
  // its minute is counted. It presents the title at once, without a hold, and hands back to the
  // attract timer.
  Match().jugador.salud = 0;  // a knock-out does not end the demo
  int frames = 0;
  const std::uint64_t start = host.now;
  while (Running(Modo::Demo) && frames < 5000) {
    form->DXTimer1Timer();
    ++frames;
  }
  EXPECT_EQ(frames, 3002);
  EXPECT_EQ(host.now, start);
  EXPECT_FALSE(Application.Holding());
  EXPECT_TRUE(ShowsTitle());
  EXPECT_FALSE(form->DXTimer1.Enabled());
  EXPECT_TRUE(form->Timer1.Enabled());
}

TEST_F(ModesTest, PauseTwiceResumesWhereTheMatchStood) {
  // With no match under way the toggle does nothing.
  form->PausaP1Click();  // nothing runs: nothing happens
  EXPECT_FALSE(form->DXTimer1.Enabled());
  Press(kF3);
  form->DXTimer1Timer();
  Press('P');
  EXPECT_FALSE(form->DXTimer1.Enabled());
  EXPECT_TRUE(Running(Modo::DosJugadores));
  // A whole minute passes in one pass. The paused match runs no frame, and the 30-second attract
  // timer does not fire either.
  host.now += 60000;
  Application.ProcessMessages();
  EXPECT_EQ(Match().tiempo, 2);  // the clock stands still, and no attract tick replaced the match
  EXPECT_TRUE(Running(Modo::DosJugadores));
  Press('P');
  EXPECT_TRUE(form->DXTimer1.Enabled());
  // Once resumed, the next pass 20 ms on runs one frame.
  host.now += 20;
  Application.ProcessMessages();
  EXPECT_EQ(Match().tiempo, 4);
}

TEST_F(ModesTest, AttractTimerStartsTheDemoOnlyWhenNoLoopRuns) {
  // The attract timer fires at 30000 ms of host time, not a millisecond sooner.
  host.now = 29999;
  Application.ProcessMessages();
  EXPECT_FALSE(Running(Modo::Demo));
  host.now = 30000;
  Application.ProcessMessages();
  EXPECT_TRUE(Running(Modo::Demo));
  EXPECT_TRUE(form->DXTimer1.Enabled());
}

TEST_F(ModesTest, AboutScreenDuringAMatchLetsTheDemoTakeOverThirtySecondsLater) {
  Press(kF2);
  host.now = 1000;
  // The about screen at 1000 ms stops the match and lets the attract timer run, so the demo takes
  // over at 31000 and not at 30999.
  Press(kF7);
  EXPECT_TRUE(Running(Modo::UnJugador));
  host.now = 30999;
  Application.ProcessMessages();
  EXPECT_TRUE(Running(Modo::UnJugador));
  host.now = 31000;
  Application.ProcessMessages();
  EXPECT_TRUE(Running(Modo::Demo));
  EXPECT_FALSE(Running(Modo::UnJugador));
}

TEST_F(ModesTest, AMenuHoldingTheWindowStopsTheMatchAndItGoesOnFromTheSameStateWithoutCatchingUp) {
  Press(kF2);
  int frames = 0;
  // Wraps the frame handler so the test can count the frames the loop runs.
  const auto frame = form->DXTimer1.OnTimer;
  form->DXTimer1.OnTimer = [&] {
    ++frames;
    frame();
  };
  // Each pass waits up to a second, so the loop's own timing decides when frames fire.
  const auto run_until = [&](std::uint64_t end) {
    while (host.now < end) Application.ProcessMessages(1000);
  };
  run_until(1000);
  ASSERT_GT(frames, 50);
  // While a menu holds the window, the whole Partido must stay equal for five seconds.
  host.menu_active = true;
  const Partido before = Match();
  frames = 0;
  run_until(6000);
  EXPECT_EQ(frames, 0);
  EXPECT_TRUE(Match() == before) << "the clock, the computer and the boxers wait for the menu";
  host.menu_active = false;
  // A tenth of a second at 16 ms a frame allows about six frames. More would mean the missed
  // frames were caught up.
  run_until(6100);
  EXPECT_GE(frames, 5);
  EXPECT_LE(frames, 7) << "a tenth of a second of frames, not the five seconds missed";
}

TEST_F(ModesTest, TheAttractTimerCountsOnWhileAMenuHoldsTheWindow) {
  host.menu_active = true;
  // Behind a menu the attract timer still fires and starts the demo, but the demo runs no frame
  // until the menu lets go.
  host.now = 30000;
  Application.ProcessMessages();
  EXPECT_TRUE(Running(Modo::Demo)) << "started by the attract timer behind the menu";
  const Partido first = Match();
  host.now = 31000;
  Application.ProcessMessages();
  EXPECT_TRUE(Match() == first) << "its frames wait for the menu";
}

TEST_F(ModesTest, NetworkItemOnlySaysJa) {
  Press(kF2);
  form->DXTimer1Timer();
  const double x = Match().jugador.X;
  // F4 only shows the message. The match keeps running and the pass consumes no frame, since
  // tiempo stays at 2 and the boxer does not move.
  Press(kF4);
  EXPECT_EQ(host.messages, std::vector<std::string>{"JA!!!"});
  EXPECT_TRUE(Running(Modo::UnJugador) && form->DXTimer1.Enabled() && !form->Timer1.Enabled());
  EXPECT_EQ(Match().tiempo, 2);
  EXPECT_EQ(Match().jugador.X, x);
}

TEST_F(ModesTest, InactiveWindowStopsTheMatchUntilActivatedAgain) {
  Press(kF2);
  host.active = false;
  // While inactive, a hundred passes of up to 20 ms each run no frame. Once active again, one
  // frame falls due 17 ms on.
  for (int i = 0; i < 100; ++i) Application.ProcessMessages(20);
  EXPECT_EQ(Match().tiempo, 0);
  host.active = true;
  host.now += 17;
  Application.ProcessMessages();
  EXPECT_EQ(Match().tiempo, 2);
}

}  // namespace
}  // namespace trompezula
