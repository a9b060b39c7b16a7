// A boxer's facing, its boxes, the ring and the walking steps, driven through its own update and
// the animation as the match's step drives them.
#include <gtest/gtest.h>

#include "support/ring.h"

namespace trompezula {
namespace {

using BoxerOverlap = RingTest;
using BoxerFacing = RingTest;
using BoxerBoxes = RingTest;
using BoxerMovement = RingTest;

TEST_F(BoxerOverlap, BoxesThatTouchOverlapAndOnePixelApartDoNot) {
  const TRect a{100, 100, 200, 150};
  struct Case {
    TRect b;
    bool solapan;
  } cases[] = {
      {{200, 120, 260, 140}, true},   // b's left edge on a's right edge
      {{201, 120, 260, 140}, false},  // one pixel to the right
      {{40, 120, 100, 140}, true},    // b's right edge on a's left edge
      {{40, 120, 99, 140}, false},
      {{120, 150, 140, 190}, true},  // b's top edge on a's bottom edge
      {{120, 151, 140, 190}, false},
      {{120, 60, 140, 100}, true},  // b's bottom edge on a's top edge
      {{120, 60, 140, 99}, false},
      {{200, 150, 210, 160}, true},  // corners only
      {{110, 110, 120, 120}, true},  // inside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TBoxeador::Solapan(a, c.b), c.solapan) << c.b.Left << "," << c.b.Top;
    EXPECT_EQ(TBoxeador::Solapan(c.b, a), c.solapan) << c.b.Left << "," << c.b.Top;
  }
}

TEST_F(BoxerFacing, TurnsOnlyWhenTheOtherIsSixtyThreePixelsBehind) {
  struct Case {
    char facing;
    double other_x;
    char want;
  } cases[] = {{'D', 238, 'D'}, {'D', 237, 'I'}, {'I', 362, 'I'}, {'I', 363, 'D'}};
  for (const Case& c : cases) {
    Preparar();
    izq.orientacion = c.facing;
    izq.X = 300;
    der.X = c.other_x;
    der.Y = 300;
    Frame(izq);
    EXPECT_EQ(izq.orientacion, c.want) << c.facing << " " << c.other_x;
    // The still pose of the facing it ends up with is shown on this very frame.
    EXPECT_EQ(izq.Pose(), c.want == 'D' ? 0 : 1) << c.facing << " " << c.other_x;
  }
}

TEST_F(BoxerFacing, ATurnCancelsThePunchButRemembersThatItLanded) {
  struct Case {
    double other_x;
    bool turns;
  } cases[] = {{300, false}, {200, true}};
  for (const Case& c : cases) {
    Preparar();
    Colocar(300, 100, c.other_x, 300);
    izq.orientacion = 'D';
    izq.golpe_abajo = izq.golpe_arriba = izq.acierto = true;
    izq.PatternStart = 10;
    izq.PatternCount = 5;
    izq.PatternPos = 1.5;
    izq.Orientar(der);
    EXPECT_EQ(izq.golpe_abajo || izq.golpe_arriba, !c.turns) << c.other_x;
    EXPECT_TRUE(izq.acierto) << c.other_x;
    // Without a punch flag the still pose takes over; with one the pose is left to the punch.
    EXPECT_EQ(izq.PatternStart, c.turns ? 1 : 10) << c.other_x;
    EXPECT_EQ(izq.PatternCount, c.turns ? 1 : 5) << c.other_x;
    EXPECT_EQ(izq.PatternPos, 1.5) << c.other_x;
  }
}

TEST_F(BoxerBoxes, EachFacingHasItsOwnBoxes) {
  struct Case {
    char facing;
    TRect cuerpo, cabeza, mano_arriba, mano_abajo;
  } cases[] = {
      {'D', {240, 155, 300, 245}, {247, 188, 285, 213}, {264, 160, 294, 177}, {264, 224, 294, 240}},
      {'I', {300, 155, 360, 245}, {315, 188, 353, 213}, {307, 160, 336, 177}, {307, 224, 336, 240}},
  };
  for (const Case& c : cases) {
    Preparar();
    izq.orientacion = c.facing;
    Colocar(300, 200, 300, 400);
    EXPECT_EQ(izq.cuerpo, c.cuerpo) << c.facing;
    EXPECT_EQ(izq.cabeza, c.cabeza) << c.facing;
    EXPECT_EQ(izq.mano_arriba, c.mano_arriba) << c.facing;
    EXPECT_EQ(izq.mano_abajo, c.mano_abajo) << c.facing;
  }
}

TEST_F(BoxerBoxes, DuringAPunchTheGlovesStayWhereTheyWereButBodyAndHeadFollow) {
  Colocar(300, 200, 300, 400);
  const TRect puesto{1, 2, 3, 4};
  izq.mano_arriba = izq.mano_abajo = puesto;
  izq.golpe_abajo = true;
  izq.PatternPos = 2;
  izq.Y = 210;
  izq.Actualizar(der);
  EXPECT_EQ(izq.mano_arriba, puesto);
  EXPECT_EQ(izq.mano_abajo, puesto);
  EXPECT_EQ(izq.cuerpo, (TRect{240, 165, 300, 255}));
  EXPECT_EQ(izq.cabeza, (TRect{247, 198, 285, 223}));
}

TEST_F(BoxerBoxes, ATurnAtTheRopesPutsTheHeadBackInsideWithBoxesFollowingNextUpdate) {
  struct Case {
    double x;
    char facing, want_facing;  // the other stands at X 300
    double want_x;
    std::int32_t head_left, next_head_left;
  } cases[] = {
      {70, 'I', 'D', 133, 17, 80},     // head box 17..55 after turning right
      {577, 'D', 'I', 514, 592, 529},  // head box 592..630 after turning left
      {125, 'D', 'D', 125, 72, 72},    // a head on the rope is inside
      {522, 'I', 'I', 522, 537, 537},  // head box 537..575
  };
  for (const Case& c : cases) {
    Preparar();
    izq.orientacion = c.facing;
    izq.X = c.x;
    izq.Y = 100;
    der.X = 300;
    der.Y = 300;
    izq.Actualizar(der);
    EXPECT_EQ(izq.orientacion, c.want_facing) << c.x;
    EXPECT_EQ(izq.X, c.want_x) << c.x;
    EXPECT_EQ(izq.cabeza.Left, c.head_left) << c.x;
    izq.Actualizar(der);
    EXPECT_EQ(izq.X, c.want_x) << c.x;
    EXPECT_EQ(izq.cabeza.Left, c.next_head_left) << c.x;
  }
}

TEST_F(BoxerBoxes, TheClampReadsTheHeadFromBeforeThePushBack) {
  izq.velocidad = 10;  // a hand-edited speed, so one step back can carry the head past the rope
  Colocar(133, 200, 300, 400);
  izq.recibe_abajo = true;
  izq.retroceso = 1;
  izq.Actualizar(der);
  EXPECT_EQ(izq.X, 123);
  EXPECT_EQ(izq.cabeza.Left, 80);
  // The next update sees the head at 70 and puts the boxer back.
  izq.Actualizar(der);
  EXPECT_EQ(izq.X, 133);
  EXPECT_EQ(izq.cabeza.Left, 70);
}

TEST_F(BoxerMovement, AStepOnePixelInsideTheRopesIsTakenInFullAndTheNextRefused) {
  struct Case {
    const char* name;
    Accion paso;
    double x, y, other_x, other_y;
    double want_x, want_y;
  } cases[] = {
      {"left", &TBoxeador::MoverIzquierda, 133, 200, 133, 400, 130, 200},  // body from 73 to 70
      {"right", &TBoxeador::MoverDerecha, 574, 200, 520, 400, 577, 200},   // body from 574 to 577
      {"up", &TBoxeador::MoverArriba, 300, 76, 300, 276, 300, 73},         // body from 31 to 28
      {"down", &TBoxeador::MoverAbajo, 300, 309, 300, 109, 300, 312},      // body from 354 to 357
  };
  for (const Case& c : cases) {
    Preparar();
    izq.velocidad = 3;
    Colocar(c.x, c.y, c.other_x, c.other_y);
    ASSERT_EQ(izq.orientacion, 'D') << c.name;
    Hacer(izq, c.paso);
    EXPECT_EQ(izq.X, c.want_x) << c.name;
    EXPECT_EQ(izq.Y, c.want_y) << c.name;
    izq.Actualizar(der);
    Hacer(izq, c.paso);
    EXPECT_EQ(izq.X, c.want_x) << c.name << " again";
    EXPECT_EQ(izq.Y, c.want_y) << c.name << " again";
  }
}

TEST_F(BoxerMovement, TheOthersBodyBlocksAStepThatWouldTouchIt) {
  // The boxer facing right stands at (x, y), the one facing left at (400, 200); from there each
  // takes one step, towards or away from the other.
  struct Case {
    const char* name;
    double x, y;
    Accion paso_izq;
    double izq_x, izq_y;
    Accion paso_der;
    double der_x, der_y;
  } cases[] = {
      {"face to face, 11 short", 389, 200, &TBoxeador::MoverDerecha, 390, 200, &TBoxeador::MoverIzquierda, 399, 200},
      {"face to face, 10 short", 390, 200, &TBoxeador::MoverDerecha, 390, 200, &TBoxeador::MoverIzquierda, 400, 200},
      // Bodies already overlapping: a step away is refused too once they overlap by 10.
      {"overlap 9, stepping away", 409, 200, &TBoxeador::MoverIzquierda, 408, 200, &TBoxeador::MoverDerecha, 401,
       200},
      {"overlap 10, stepping away", 410, 200, &TBoxeador::MoverIzquierda, 410, 200, &TBoxeador::MoverDerecha, 400,
       200},
      {"one above the other, 6 apart", 430, 104, &TBoxeador::MoverAbajo, 430, 105, &TBoxeador::MoverArriba, 400, 199},
      {"one above the other, 5 apart", 430, 105, &TBoxeador::MoverAbajo, 430, 105, &TBoxeador::MoverArriba, 400, 200},
  };
  for (const Case& c : cases) {
    for (TBoxeador* b : {&izq, &der}) {
      Preparar();
      Colocar(c.x, c.y, 400, 200);
      ASSERT_EQ(izq.orientacion, 'D') << c.name;
      ASSERT_EQ(der.orientacion, 'I') << c.name;
      const bool es_izq = b == &izq;
      Hacer(*b, es_izq ? c.paso_izq : c.paso_der);
      EXPECT_EQ(b->X, es_izq ? c.izq_x : c.der_x) << c.name << (es_izq ? " left boxer" : " right boxer");
      EXPECT_EQ(b->Y, es_izq ? c.izq_y : c.der_y) << c.name << (es_izq ? " left boxer" : " right boxer");
    }
  }
}

TEST_F(BoxerMovement, APushBackFrameCarriesTheBodyPastTheRopesByUpToThreeStepsLessOne) {
  struct Case {
    const char* name;
    bool recibe_abajo;  // a lower-glove hit pushes up, an upper-glove hit down
    double y, other_y;
    double want_y;
  } cases[] = {
      {"up", true, 76, 300, 67},     // body top from 31 to 22
      {"down", false, 309, 100, 318},  // body bottom from 354 to 363
  };
  for (const Case& c : cases) {
    Preparar();
    izq.velocidad = 3;
    Colocar(300, c.y, 300, c.other_y);
    izq.recibe_abajo = c.recibe_abajo;
    izq.recibe_arriba = !c.recibe_abajo;
    izq.retroceso = 1;
    izq.Actualizar(der);
    EXPECT_EQ(izq.Y, c.want_y) << c.name;
    EXPECT_EQ(izq.X, 297) << c.name;  // and one step back, away from the side it faces
    EXPECT_EQ(izq.PatternStart, 2) << c.name;
    // The next frame ends the push-back and the ropes hold the boxer where it is.
    izq.Actualizar(der);
    EXPECT_FALSE(izq.recibe_abajo || izq.recibe_arriba) << c.name;
    EXPECT_EQ(izq.PatternStart, 0) << c.name;
    if (c.recibe_abajo)
      izq.MoverArriba(der);
    else
      izq.MoverAbajo(der);
    EXPECT_EQ(izq.Y, c.want_y) << c.name;
  }
}

}  // namespace
}  // namespace trompezula
