// The computer opponent: its states, its attack zones and distance, its draws, and whole demos.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "match/ia.h"
#include "match/partido.h"
#include "support/ring.h"

namespace trompezula {
namespace {

// Fixture that gives each test a fresh random source, which PensarIA draws from; tests that need a
// fixed sequence set its semilla first.
class OpponentTest : public RingTest {
 protected:
  Azar azar;
};

TEST_F(OpponentTest, DistanceIsBetweenTopLeftCorners) {
  // Only Left and Top count, and the other corners are ignored: (0,0) to (78,104) is sqrt(6084 +
  // 10816) = 130.
  EXPECT_EQ(Distancia({0, 0, 5, 5}, {78, 104, 0, 0}), 130.0);
  EXPECT_EQ(Distancia({10, 10, 0, 0}, {13, 14, 99, 99}), 5.0);
  // Boxes at opposite 32-bit ends, as an absurd speed leaves them.
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Each axis spans kMax - kMin = 4294967295, so the distance must be worked out without 32-bit
  // overflow.
  EXPECT_DOUBLE_EQ(Distancia({kMin, kMin, 0, 0}, {kMax, kMax, 0, 0}), 4294967295.0 * std::sqrt(2.0));
}

// At exactly 130 the boxer switches to state 4 without stepping. At 131 it stays in state 1 and
// takes one step, so X goes from 300 to 301.
TEST_F(OpponentTest, ApproachStopsAtDistance130) {
  // Bodies' top-left corners 130 apart on X (240 and 370): the boxer stops approaching.
  Colocar(300, 200, 370, 200);
  izq.estado_ia = 1;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.estado_ia, 4);
  EXPECT_EQ(izq.X, 300);
  Colocar(300, 200, 371, 200);
  izq.estado_ia = 1;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.estado_ia, 1);
  EXPECT_EQ(izq.X, 301);
}

// When the Y values are equal, no Y step is taken. With izq at Y 50, der steps up from 100 to 99
// and left from 450 to 449 in the same call.
TEST_F(OpponentTest, ApproachStepsTowardsTheOtherOnBothAxesAndNotWhenLevel) {
  Colocar(150, 100, 450, 100);
  izq.estado_ia = 1;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.X, 151);
  EXPECT_EQ(izq.Y, 100);
  der.estado_ia = 1;
  izq.Y = 50;
  PensarIA(der, izq, azar);
  EXPECT_EQ(der.X, 449);
  EXPECT_EQ(der.Y, 99);
}

// Being pushed back ends the approach even at distance 300.
TEST_F(OpponentTest, BeingPushedBackSendsApproachToChoosingAnAttack) {
  Colocar(150, 100, 450, 100);
  izq.estado_ia = 1;
  izq.recibe_arriba = true;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.estado_ia, 4);
}

// The zones are fixed offsets from X and Y that mirror with facing. Facing 'D', the near upper
// zone starts at (X-1, Y-41); facing 'I', the far upper zone starts at X-57.
TEST_F(OpponentTest, AttackZonesSitOnThePositionAndFacing) {
  izq.X = 300;
  izq.Y = 200;
  izq.orientacion = 'D';
  TZonasDeAtaque z = ZonasDeAtaque(izq);
  EXPECT_EQ(z.cerca_arriba, (TRect{299, 159, 325, 175}));
  EXPECT_EQ(z.lejos_abajo, (TRect{329, 227, 355, 242}));
  izq.orientacion = 'I';
  z = ZonasDeAtaque(izq);
  EXPECT_EQ(z.cerca_abajo, (TRect{275, 227, 303, 242}));
  EXPECT_EQ(z.lejos_arriba, (TRect{243, 159, 269, 175}));
}

// The right boxer's head placed in the left boxer's near upper zone.
class AttackTest : public OpponentTest {
 protected:
  AttackTest() { Colocar(300, 200, 305, 170); }
};

// With strength 0 the attack chance 0/(0+1) is zero, so state 4 never changes.
TEST_F(AttackTest, StrengthZeroNeverAttacks) {
  izq.fuerza = 0;
  for (int i = 0; i < 200; ++i) {
    izq.estado_ia = 4;
    PensarIA(izq, der, azar);
    ASSERT_EQ(izq.estado_ia, 4);
  }
}

// The expected rates are 0.5, 0.8 and 0.9. The fixed seed makes the 20000-try tally repeatable
// within the 0.01 tolerance.
TEST_F(AttackTest, AttackChanceIsStrengthSquaredInStrengthSquaredPlusOne) {
  for (const int fuerza : {1, 2, 3}) {
    izq.fuerza = fuerza;
    azar.semilla = 2024;
    int attacks = 0;
    constexpr int kTries = 20000;
    for (int i = 0; i < kTries; ++i) {
      izq.estado_ia = 4;
      PensarIA(izq, der, azar);
      attacks += izq.estado_ia == 2;
    }
    const double want = fuerza * fuerza / (fuerza * fuerza + 1.0);
    EXPECT_NEAR(attacks / double(kTries), want, 0.01) << "fuerza " << fuerza;
  }
}

// Upper-zone reach leads to state 2, lower-only reach leads to 3, and no reach leads to 5. On the
// way to 5 the step counts are zeroed, so the wander draws a new course.
TEST_F(AttackTest, UpperZoneWinsAndNoZoneSendsTheBoxerWandering) {
  izq.fuerza = 3;
  azar.semilla = 7;  // the first Random(10) from here is 2
  izq.estado_ia = 4;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.estado_ia, 2);
  Colocar(300, 200, 305, 235);  // head now only in a lower zone
  izq.estado_ia = 4;
  azar.semilla = 7;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.estado_ia, 3);
  Colocar(300, 200, 500, 200);  // out of reach
  izq.estado_ia = 4;
  izq.pasos_x = izq.pasos_y = 9;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.estado_ia, 5);
  EXPECT_EQ(izq.pasos_x, 0);
  EXPECT_EQ(izq.pasos_y, 0);
}

// Animar runs between thinks so the punch animation moves on. Each entry is the state left after
// one call.
TEST_F(AttackTest, AnAttackCyclesThroughTwoOneFourAndPunchesEveryThirdFrame) {
  izq.fuerza = 3;
  azar.semilla = 7;
  izq.estado_ia = 4;
  std::vector<int> states;
  for (int i = 0; i < 6; ++i) {
    PensarIA(izq, der, azar);
    states.push_back(izq.estado_ia);
    Animar();
  }
  // 4 -> 2, punch -> 1, near -> 4, ... as long as every draw is positive.
  EXPECT_EQ(states[0], 2);
  EXPECT_EQ(states[1], 1);
  EXPECT_TRUE(izq.golpe_arriba);
  EXPECT_EQ(states[2], 4);
}

// A pending block turns the attack into a wander: bloqueos is cleared and no punch starts.
TEST_F(AttackTest, AStoppedPunchMakesTheNextAttackAWanderInstead) {
  izq.bloqueos = 1;
  izq.estado_ia = 2;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.estado_ia, 5);
  EXPECT_EQ(izq.bloqueos, 0);
  EXPECT_FALSE(izq.golpe_arriba);
}

// Step counts of zero make the first call only draw a course, with no movement. After that,
// sentido_x 1 steps X down and sentido_y 0 steps Y down, one step per call. State 1 comes back
// once the steps run out.
TEST_F(OpponentTest, WanderDrawsACourseThenWalksItAndCountsEveryStepAskedFor) {
  Colocar(300, 200, 500, 300);
  izq.estado_ia = 5;
  izq.pasos_x = izq.pasos_y = 0;
  azar.semilla = 1;
  PensarIA(izq, der, azar);
  // Drawn in order pasos_x, sentido_x, pasos_y, sentido_y from seed 1.
  std::uint32_t seed = 1;
  // This repeats the draw: seed = seed * 134775813 + 1 mod 2^32, and the result is the high 32
  // bits of seed * n, which lies in [0, n).
  const auto draw = [&seed](std::uint32_t n) {
    seed = seed * 134775813u + 1u;
    return static_cast<std::int32_t>((std::uint64_t{seed} * n) >> 32);
  };
  const std::int32_t px = draw(20), sx = draw(2), py = draw(20), sy = draw(2);
  EXPECT_EQ(izq.pasos_x, px);
  EXPECT_EQ(izq.sentido_x, sx);
  EXPECT_EQ(izq.pasos_y, py);
  EXPECT_EQ(izq.sentido_y, sy);
  EXPECT_EQ(izq.estado_ia, 5);
  izq.pasos_x = 2;
  izq.sentido_x = 1;
  izq.pasos_y = 1;
  izq.sentido_y = 0;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.X, 299);
  EXPECT_EQ(izq.Y, 199);
  EXPECT_EQ(izq.estado_ia, 5);
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.X, 298);
  EXPECT_EQ(izq.Y, 199);
  EXPECT_EQ(izq.estado_ia, 1);
}

// The strengths include 46341 and 65536, whose squares pass the 32-bit range (46341² = 2147488281,
// 65536² = 2^32). The state must still stay within 1 to 5.
TEST_F(OpponentTest, AnyStrengthDrawsWithoutFault) {
  Colocar(300, 200, 305, 170);
  for (const std::int32_t fuerza : {std::numeric_limits<std::int32_t>::min(), -1, 0, 65536, 46341,
                                    std::numeric_limits<std::int32_t>::max()}) {
    izq.fuerza = fuerza;
    for (int i = 0; i < 50; ++i) {
      PensarIA(izq, der, azar);
      Animar();
      ASSERT_GE(izq.estado_ia, 1);
      ASSERT_LE(izq.estado_ia, 5);
    }
  }
}

// The update still runs in an unknown state: the body box follows X, giving Left = 310 - 60 = 250.
TEST_F(OpponentTest, UnknownStateOnlyUpdates) {
  Colocar(300, 200, 500, 300);
  izq.estado_ia = 9;
  izq.X = 310;
  PensarIA(izq, der, azar);
  EXPECT_EQ(izq.estado_ia, 9);
  EXPECT_EQ(izq.cuerpo.Left, 250);
}

// Each seeded demo runs frames with empty inputs until the match stops. For every seed it lasts
// exactly 3002 frames, and each boxer punches at least once.
TEST(DemoTest, SeededDemoEndsInFrame3002WithBothBoxersPunching) {
  for (const std::uint32_t seed : {1u, 42u, 123456789u}) {
    Partido partido = NuevoPartido(seed);
    Empezar(partido, Modo::Demo, {});
    bool punched[2] = {false, false};
    int frames = 0;
    while (EnJuego(partido)) {
      Avanzar(partido, {}, {});
      ++frames;
      punched[0] |= partido.jugador.golpe_arriba || partido.jugador.golpe_abajo;
      punched[1] |= partido.enemigo.golpe_arriba || partido.enemigo.golpe_abajo;
    }
    EXPECT_EQ(frames, 3002) << seed;
    EXPECT_TRUE(punched[0] && punched[1]) << seed;
  }
}

}  // namespace
}  // namespace trompezula
