// Punches, hits and push-back, driven frame by frame as a frame handler drives them: the
// boxer's update, the start of the punch whose button is held, then the animation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/ring.h"

namespace trompezula {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The attacker faces right at (300, 200); these victim positions (facing left, Y 190) are
// reached by the upper glove near (and far), or by the far position only.
constexpr double kCerca = 310;
constexpr double kSoloLejos = 330;

class BoxerPunch : public RingTest {
 protected:
  // `frames` frames of `b` holding (or not) a punch button.
  void Frames(TBoxeador& b, int frames, Accion golpe) {
    for (int i = 0; i < frames; ++i) Frame(b, golpe);
  }
};
using BoxerHit = BoxerPunch;
using BoxerPushBack = BoxerPunch;
using BoxerExtremes = BoxerPunch;

TEST_F(BoxerPunch, AStartEveryFrameFindsRestNearFarNearAndThenTheEnd) {
  struct Case {
    const char* name;
    char facing;
    Accion golpe;
    TRect TBoxeador::*guante;
    std::int32_t pose;
    TRect rest, cerca, lejos;  // for a boxer at (300, 100)
  } cases[] = {
      {"upper D", 'D', &TBoxeador::GolpeArriba, &TBoxeador::mano_arriba, 5,
       {264, 60, 294, 77}, {299, 55, 329, 82}, {329, 55, 359, 82}},
      {"lower D", 'D', &TBoxeador::GolpeAbajo, &TBoxeador::mano_abajo, 10,
       {264, 124, 294, 140}, {299, 119, 329, 145}, {329, 119, 359, 145}},
      {"upper I", 'I', &TBoxeador::GolpeArriba, &TBoxeador::mano_arriba, 15,
       {307, 60, 336, 77}, {272, 55, 303, 78}, {239, 55, 269, 78}},
      {"lower I", 'I', &TBoxeador::GolpeAbajo, &TBoxeador::mano_abajo, 20,
       {307, 124, 336, 140}, {272, 123, 303, 145}, {239, 123, 269, 145}},
  };
  // Where the punching glove is after each of frames 1 to 16 (Rest, Near, Far), and the pattern shown.
  const char guante[] = "RRRNNNFFFNNNRRRR";
  const int patron[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4};
  for (const Case& c : cases) {
    Preparar();
    TBoxeador& b = c.facing == 'D' ? izq : der;
    // The other boxer stands far below, out of every glove's way.
    if (c.facing == 'D')
      Colocar(300, 100, 300, 300);
    else
      Colocar(300, 300, 300, 100);
    for (int frame = 1; frame <= 16; ++frame) {
      Frame(b, c.golpe);
      const char g = guante[frame - 1];
      EXPECT_EQ(b.*c.guante, g == 'R' ? c.rest : g == 'N' ? c.cerca : c.lejos) << c.name << " frame " << frame;
      EXPECT_EQ(b.Pose(), c.pose + patron[frame - 1]) << c.name << " frame " << frame;
    }
  }
}

TEST_F(BoxerPunch, HeldPastTheEndANewPunchNeedsTwoFramesWithoutAStart) {
  struct Case {
    int frames_released;
    bool new_punch;
  } cases[] = {{1, false}, {2, true}};
  for (const Case& c : cases) {
    Preparar();
    Colocar(300, 100, 300, 300);
    Frames(izq, 20, &TBoxeador::GolpeArriba);
    EXPECT_EQ(izq.Pose(), 9);
    Frames(izq, c.frames_released, nullptr);
    Frames(izq, 4, &TBoxeador::GolpeArriba);
    const TRect cerca{299, 55, 329, 82}, rest{264, 60, 294, 77};
    EXPECT_EQ(izq.mano_arriba, c.new_punch ? cerca : rest) << c.frames_released;
    EXPECT_EQ(izq.Pose(), c.new_punch ? 6 : 9) << c.frames_released;
  }
}

TEST_F(BoxerPunch, ReleasedMidPunchTheAnimationRunsOnWithoutPlacingTheGlove) {
  Colocar(300, 200, kSoloLejos, 190);
  Frames(izq, 4, &TBoxeador::GolpeArriba);
  const TRect cerca{299, 155, 329, 182};
  ASSERT_EQ(izq.mano_arriba, cerca);
  for (int frame = 5; frame <= 12; ++frame) {
    Frame(izq);
    EXPECT_EQ(izq.mano_arriba, cerca) << frame;
  }
  EXPECT_EQ(izq.Pose(), 9);
  Frame(izq);  // frame 13 ends the punch
  EXPECT_FALSE(izq.golpe_arriba);
  EXPECT_EQ(izq.mano_arriba, (TRect{264, 160, 294, 177}));
  // Held on, the far glove would have landed in frame 7.
  EXPECT_EQ(der.salud, 99);
  EXPECT_EQ(Golpes(), 0u);
}

TEST_F(BoxerHit, NearTakesTheStrengthFarTwiceAndAPunchLandsOnce) {
  struct Case {
    double victim_x;
    int landing_frame;
    std::int32_t salud, retroceso;
  } cases[] = {{kCerca, 4, 96, 3}, {kSoloLejos, 7, 93, 5}};
  for (const Case& c : cases) {
    Preparar();
    Colocar(300, 200, c.victim_x, 190);
    izq.fuerza = 3;
    izq.bloqueos = 4;
    for (int frame = 1; frame <= 12; ++frame) {
      Frame(izq, &TBoxeador::GolpeArriba);
      EXPECT_EQ(der.salud, frame < c.landing_frame ? 99 : c.salud) << c.victim_x << " frame " << frame;
    }
    EXPECT_EQ(der.retroceso, c.retroceso) << c.victim_x;
    EXPECT_TRUE(der.recibe_arriba) << c.victim_x;
    EXPECT_FALSE(der.recibe_abajo) << c.victim_x;
    EXPECT_TRUE(izq.acierto) << c.victim_x;
    EXPECT_EQ(izq.bloqueos, 0) << c.victim_x;
    EXPECT_EQ(Golpes(), 1u) << c.victim_x;
    Frames(izq, 3, nullptr);  // the punch ends and the pose settles
    EXPECT_FALSE(izq.acierto) << c.victim_x;
  }
}

TEST_F(BoxerHit, SwitchingGloveMidPunchCarriesOnAndPushesTheVictimBothWays) {
  Colocar(300, 200, kCerca, 210);  // in reach of the lower glove only
  Frames(izq, 3, &TBoxeador::GolpeArriba);
  Frame(izq, &TBoxeador::GolpeAbajo);
  EXPECT_TRUE(izq.golpe_arriba && izq.golpe_abajo);
  EXPECT_EQ(izq.PatternStart, 10);
  EXPECT_DOUBLE_EQ(izq.PatternPos, 4 * 0.36);
  EXPECT_EQ(izq.mano_abajo, (TRect{299, 219, 329, 245}));
  EXPECT_EQ(der.salud, 98);
  EXPECT_TRUE(der.recibe_arriba && der.recibe_abajo);
  EXPECT_EQ(der.retroceso, 3);

  // The victim is pushed up and then down in one frame, the second push seeing the count the
  // first left; so three frames of push-back last two.
  struct Step {
    double x, y;
    std::int32_t retroceso;
    bool pushed;
  } steps[] = {{312, 210, 1, true}, {313, 207, 0, false}, {313, 207, 0, false}};
  for (const Step& s : steps) {
    Frame(der);
    EXPECT_EQ(der.X, s.x);
    EXPECT_EQ(der.Y, s.y);
    EXPECT_EQ(der.retroceso, s.retroceso);
    EXPECT_EQ(der.recibe_abajo || der.recibe_arriba, s.pushed);
  }
  EXPECT_EQ(der.Pose(), 1);
}

TEST_F(BoxerHit, AStoppedPunchCountsABlockAndShowsItsLastPatternAtOnce) {
  Colocar(300, 200, kCerca, 210);  // the upper glove meets the other's upper glove, not its head
  izq.bloqueos = 2;
  Frames(izq, 4, &TBoxeador::GolpeArriba);
  EXPECT_EQ(izq.bloqueos, 3);
  EXPECT_FALSE(izq.golpe_arriba || izq.golpe_abajo || izq.acierto);
  EXPECT_EQ(izq.Pose(), 9);
  EXPECT_EQ(izq.PatternSpeed, 0);
  // Held on, the stopped punch stays on its last pattern and is not stopped again.
  Frames(izq, 3, &TBoxeador::GolpeArriba);
  EXPECT_EQ(izq.bloqueos, 3);
  EXPECT_EQ(izq.Pose(), 9);
  EXPECT_EQ(der.salud, 99);
  EXPECT_EQ(Golpes(), 0u);
}

TEST_F(BoxerHit, EitherGloveMeetsTheHeadOrEitherOfTheOthersGloves) {
  using Caja = TRect TBoxeador::*;
  for (const Caja mia : {&TBoxeador::mano_arriba, &TBoxeador::mano_abajo}) {
    for (const Caja suya : {&TBoxeador::mano_arriba, &TBoxeador::mano_abajo, &TBoxeador::cabeza}) {
      // Every box somewhere of its own, then one of the attacker's gloves on one of the other's boxes.
      izq.mano_arriba = {0, 0, 1, 1};
      izq.mano_abajo = {10, 0, 11, 1};
      der.mano_arriba = {20, 0, 21, 1};
      der.mano_abajo = {30, 0, 31, 1};
      der.cabeza = {40, 0, 41, 1};
      izq.*mia = der.*suya;
      const bool cabeza = suya == &TBoxeador::cabeza;
      EXPECT_EQ(izq.TocaCabeza(der), cabeza);
      EXPECT_EQ(izq.ChocanGuantes(der), !cabeza);
    }
  }
}

TEST_F(BoxerHit, AGloveReachesTheHeadOnlyOfAnOtherAtADifferentY) {
  struct Case {
    char facing;
    Accion golpe;
    double dy;  // the other's Y minus the attacker's
    bool lands;
  } cases[] = {
      {'D', &TBoxeador::GolpeArriba, -6, true},  {'D', &TBoxeador::GolpeArriba, -5, false},
      {'D', &TBoxeador::GolpeAbajo, 6, true},    {'D', &TBoxeador::GolpeAbajo, 5, false},
      {'I', &TBoxeador::GolpeArriba, -10, true}, {'I', &TBoxeador::GolpeArriba, -9, false},
      {'I', &TBoxeador::GolpeAbajo, 10, true},   {'I', &TBoxeador::GolpeAbajo, 9, false},
      {'D', &TBoxeador::GolpeArriba, 0, false},  {'D', &TBoxeador::GolpeAbajo, 0, false},
      {'I', &TBoxeador::GolpeArriba, 0, false},  {'I', &TBoxeador::GolpeAbajo, 0, false},
  };
  for (const Case& c : cases) {
    Preparar();
    TBoxeador& atacante = c.facing == 'D' ? izq : der;
    TBoxeador& victima = Otro(atacante);
    if (c.facing == 'D')
      Colocar(300, 200, kCerca, 200 + c.dy);
    else
      Colocar(290, 200 + c.dy, 300, 200);
    Frames(atacante, 12, c.golpe);
    EXPECT_EQ(victima.salud < 99, c.lands) << c.facing << " " << c.dy;
  }
}

TEST_F(BoxerHit, AfterATurnAPunchThatLandedKeepsItsMarkUntilTheNextPunchEnds) {
  Colocar(300, 200, kCerca, 190);
  Frames(izq, 4, &TBoxeador::GolpeArriba);
  ASSERT_EQ(der.salud, 98);

  der.X = 230;  // well behind: the attacker turns round, its punch cancelled
  Frame(izq);
  ASSERT_EQ(izq.orientacion, 'I');
  EXPECT_FALSE(izq.golpe_arriba);
  EXPECT_TRUE(izq.acierto);

  // The other stands still in reach of both glove positions, its upper glove in the way too.
  der.orientacion = 'D';
  der.recibe_abajo = der.recibe_arriba = false;
  Colocar(300, 200, 300, 185);
  Frames(izq, 12, &TBoxeador::GolpeArriba);
  EXPECT_EQ(der.salud, 98);
  EXPECT_EQ(izq.bloqueos, 0);
  EXPECT_TRUE(izq.acierto);
  Frame(izq, &TBoxeador::GolpeArriba);  // frame 13 ends it
  EXPECT_FALSE(izq.acierto);

  Frames(izq, 2, nullptr);
  Frames(izq, 4, &TBoxeador::GolpeArriba);
  EXPECT_EQ(der.salud, 97);
}

TEST_F(BoxerPushBack, LastsThreeFramesAfterANearHitAndFiveAfterAFarOne) {
  struct Case {
    double victim_x;
    int frames;
  } cases[] = {{kCerca, 3}, {kSoloLejos, 5}};
  for (const Case& c : cases) {
    Preparar();
    Colocar(300, 200, c.victim_x, 190);
    Frames(izq, 12, &TBoxeador::GolpeArriba);
    ASSERT_TRUE(der.recibe_arriba) << c.victim_x;
    // An upper-glove hit pushes down three steps a frame and one step away from the attacker.
    for (int k = 1; k <= c.frames; ++k) {
      Frame(der);
      EXPECT_EQ(der.Pose(), 3) << c.victim_x << " frame " << k;
      EXPECT_EQ(der.Y, 190 + 3 * k) << c.victim_x << " frame " << k;
      EXPECT_EQ(der.X, c.victim_x + k) << c.victim_x << " frame " << k;
    }
    Frame(der);
    EXPECT_EQ(der.Pose(), 1) << c.victim_x;
    EXPECT_FALSE(der.recibe_arriba) << c.victim_x;
    EXPECT_EQ(der.Y, 190 + 3 * c.frames) << c.victim_x;
  }
}

TEST_F(BoxerPushBack, ALaterHitWithTheOtherGloveTurnsItRound) {
  Colocar(300, 200, kCerca, 190);
  der.recibe_abajo = true;  // still being pushed up by a lower-glove hit
  der.retroceso = 1;
  Frames(izq, 4, &TBoxeador::GolpeArriba);
  EXPECT_FALSE(der.recibe_abajo);
  EXPECT_TRUE(der.recibe_arriba);
  EXPECT_EQ(der.retroceso, 3);
  Frame(der);
  EXPECT_EQ(der.Y, 193);
}

TEST_F(BoxerExtremes, HealthAndBlocksWrapRoundAsThirtyTwoBitIntegers) {
  struct Case {
    std::int32_t fuerza, salud;
    double victim_x;
    std::int32_t want;
  } cases[] = {
      {3, kMin + 1, kCerca, kMax - 1},
      {kMin, 99, kCerca, kMin + 99},
      {kMin, 99, kSoloLejos, 99},
      {kMax, 99, kSoloLejos, 101},
      {kMax, kMin, kCerca, 1},
  };
  for (const Case& c : cases) {
    Preparar();
    Colocar(300, 200, c.victim_x, 190);
    izq.fuerza = c.fuerza;
    der.salud = c.salud;
    Frames(izq, 12, &TBoxeador::GolpeArriba);
    EXPECT_EQ(der.salud, c.want) << c.fuerza << " " << c.salud;
  }

  Preparar();
  Colocar(300, 200, kCerca, 210);  // a punch stopped by the other's glove
  izq.bloqueos = kMax;
  Frames(izq, 4, &TBoxeador::GolpeArriba);
  EXPECT_EQ(izq.bloqueos, kMin);
}

TEST_F(BoxerExtremes, HugeSpeedsCarryABoxerFarAndTheRingClampBringsItBack) {
  struct Case {
    std::int32_t velocidad;
    Accion paso;
    double x, y;  // after the step
    double clamped_x;
  } cases[] = {
      {kMax, &TBoxeador::MoverDerecha, 300.0 + kMax, 200, 514},
      {kMin, &TBoxeador::MoverDerecha, 300.0 + kMin, 200, 133},
      {kMin, &TBoxeador::MoverArriba, 300, 200.0 - kMin, 300},
  };
  for (const Case& c : cases) {
    Preparar();
    Colocar(300, 200, 300, 400);
    izq.velocidad = c.velocidad;
    Hacer(izq, c.paso);
    EXPECT_EQ(izq.X, c.x) << c.velocidad;
    EXPECT_EQ(izq.Y, c.y) << c.velocidad;
    izq.Actualizar(der);
    EXPECT_EQ(izq.X, c.clamped_x) << c.velocidad;
  }
}

TEST_F(BoxerExtremes, AFightWithAbsurdOptionsKeepsPositionsWhole) {
  const Accion pasos[] = {&TBoxeador::MoverDerecha, &TBoxeador::MoverAbajo, &TBoxeador::MoverIzquierda,
                          &TBoxeador::MoverArriba};
  const std::int32_t extremos[][2] = {{kMax, kMin}, {kMin, kMax}, {kMax, kMax}, {kMin, kMin}};
  for (const auto& e : extremos) {
    Preparar();
    Colocar(135, 65, 510, 310);
    izq.velocidad = der.velocidad = e[0];
    izq.fuerza = der.fuerza = e[1];
    for (int frame = 0; frame < 600; ++frame) {
      for (TBoxeador* b : {&izq, &der}) {
        b->Actualizar(Otro(*b));
        Hacer(*b, pasos[(frame / 7 + (b == &der ? 2 : 0)) % 4]);
        if (frame % 5 == 0) Hacer(*b, &TBoxeador::GolpeArriba);
        if (frame % 7 == 0) Hacer(*b, &TBoxeador::GolpeAbajo);
      }
      Animar();
      for (const TBoxeador* b : {&izq, &der}) {
        ASSERT_EQ(std::trunc(b->X), b->X) << e[0] << " frame " << frame;
        ASSERT_EQ(std::trunc(b->Y), b->Y) << e[0] << " frame " << frame;
      }
    }
  }
}

}  // namespace
}  // namespace trompezula
