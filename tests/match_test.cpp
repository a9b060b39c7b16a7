// The match as one value: its generator, its animation, its step, and snapshots of it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "match/partido.h"

namespace trompezula {
namespace {

TEST(RandomGenerator, FirstDrawsFromAKnownSeed) {
  Azar azar{1};
  std::vector<std::int32_t> draws;
  for (int i = 0; i < 4; ++i) draws.push_back(azar.Random(100));
  EXPECT_EQ(draws, (std::vector<std::int32_t>{3, 86, 20, 27}));
  EXPECT_EQ(azar.semilla, 1172187917u);  // four steps of seed * 134775813 + 1 from 1
}

TEST(RandomGenerator, DrawsStayInRangeAndOutOfRangeArgumentsAreDefined) {
  Azar azar{12345};
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t r = azar.Random(10);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 10);
  }
  EXPECT_EQ(azar.Random(1), 0);
  EXPECT_EQ(azar.Random(0), 0);
  // A negative n is drawn on its unsigned pattern: -1 is 2^32 - 1, so the draw is the new
  // seed less one (or 0), read back as signed.
  azar.semilla = 0;
  EXPECT_EQ(azar.Random(-1), 0);
  azar.semilla = 1;
  EXPECT_EQ(azar.Random(-1), 134775813);
}

TEST(BoxerAnimation, StopsAtItsEnds) {
  struct Case {
    double pos, speed;
    int count;
    double want_pos, want_speed;
  };
  const Case cases[] = {
      {0.0, 0.18, 5, 0.36, 0.18},   // a punch advances 0.36 a frame
      {3.96, 0.18, 5, 4.32, 0.18},  // the last pose shows while the position is below 5
      {4.68, 0.18, 5, 4.0, 0.0},    // and the punch comes to rest on it
      {4.0, 0.0, 5, 4.0, 0.0},
      {1.08, 0.18, 1, 0.0, 0.0},   // a still pose puts 1 or more back at 0 and stops
      {0.5, 0.18, 1, 0.86, 0.18},  // below 1 it climbs on
      {5.0, 0.0, 5, 4.0, 0.0},     // a stopped punch shows its last pose at once
      {0.2, -0.18, 5, 0.0, 0.0},   // running backwards stops at the first
  };
  for (const Case& c : cases) {
    TBoxeador b;
    b.PatternPos = c.pos;
    b.PatternSpeed = c.speed;
    b.PatternCount = c.count;
    b.Animar();
    EXPECT_NEAR(b.PatternPos, c.want_pos, 1e-12) << "from " << c.pos;
    EXPECT_EQ(b.PatternSpeed, c.want_speed) << "from " << c.pos;
  }
}

TEST(BoxerAnimation, PoseIsStartPlusTruncatedPosition) {
  TBoxeador b;
  b.PatternStart = 10;
  b.PatternPos = 2.99;
  EXPECT_EQ(b.Pose(), 12);
  b.PatternPos = 4;
  EXPECT_EQ(b.Pose(), 14);
}

// Commands that change every few frames, so that both people walk and punch.
Mandos Ocupado(int frame, int lado) {
  const int fase = (frame / 9 + lado * 3) % 8;
  return {.arriba = fase == 0 || fase == 5, .abajo = fase == 2, .izquierda = fase == 3 || fase == 6,
          .derecha = fase == 1 || fase == 4, .golpe_arriba = frame % 11 < 2, .golpe_abajo = frame % 13 == 5};
}

Partido Empezado(Modo modo, std::uint32_t semilla) {
  Partido p = NuevoPartido(semilla);
  Empezar(p, modo, {.velocidad = 2, .dificultad = 3});
  return p;
}

TEST(MatchSnapshot, RestoringAndSteppingAgainGivesTheSameFramesAsNeverHavingSaved) {
  for (const Modo modo : {Modo::UnJugador, Modo::DosJugadores, Modo::Demo}) {
    Partido seguido = Empezado(modo, 99);
    Partido con_vuelta = seguido;
    Partido guardado;
    for (int frame = 1; frame <= 4000 && EnJuego(seguido); ++frame) {
      const Eventos a = Avanzar(seguido, Ocupado(frame, 0), Ocupado(frame, 1));
      if (frame % 50 == 0) guardado = con_vuelta;  // a snapshot every 50 frames ...
      Eventos b = Avanzar(con_vuelta, Ocupado(frame, 0), Ocupado(frame, 1));
      if (frame % 50 == 7 && frame > 50) {
        // ... and seven frames later, back to it and the same eight frames again.
        con_vuelta = guardado;
        for (int repetido = frame - 7; repetido <= frame; ++repetido)
          b = Avanzar(con_vuelta, Ocupado(repetido, 0), Ocupado(repetido, 1));
      }
      ASSERT_EQ(con_vuelta, seguido) << "frame " << frame;
      ASSERT_EQ(b.golpes, a.golpes) << "frame " << frame;
      ASSERT_EQ(b.terminado, a.terminado) << "frame " << frame;
    }
  }
}

TEST(MatchSnapshot, IsAPlainSmallCopy) {
  EXPECT_LE(sizeof(Partido), 4096u);
  const Partido p = Empezado(Modo::DosJugadores, 5);
  Partido copia;
  std::memcpy(&copia, &p, sizeof p);
  EXPECT_EQ(copia, p);
  EXPECT_EQ(Suma(copia), Suma(p));
}

TEST(MatchChecksum, EqualMatchesShareItAndAnyFieldChangesIt) {
  const Partido a = Empezado(Modo::UnJugador, 7);
  Partido b = Empezado(Modo::UnJugador, 7);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Suma(a), Suma(b));
  const std::vector<void (*)(Partido&)> cambios = {
      [](Partido& p) { p.jugador.X += 1; },
      [](Partido& p) { p.enemigo.PatternPos += 0.01; },
      [](Partido& p) { p.enemigo.cuerpo.Bottom += 1; },
      [](Partido& p) { p.jugador.golpes_acertados += 1; },
      [](Partido& p) { p.tiempo += 2; },
      [](Partido& p) { p.azar.semilla += 1; },
      [](Partido& p) { p.final = Final::Empate; },
      [](Partido& p) { p.opciones.dificultad = 2; },
      [](Partido& p) { p.salud_mostrada_derecha -= 1; },
  };
  for (std::size_t i = 0; i < cambios.size(); ++i) {
    b = a;
    cambios[i](b);
    EXPECT_NE(a, b) << "change " << i;
    EXPECT_NE(Suma(a), Suma(b)) << "change " << i;
  }
}

TEST(MatchStep, EachLandedPunchIsOneEventAndTheBellRingsAtStartAndEnd) {
  Partido p = NuevoPartido(1);
  EXPECT_TRUE(Empezar(p, Modo::DosJugadores, {}).timbre);
  p.jugador.X = 300;
  p.jugador.Y = 200;
  p.enemigo.X = 310;
  p.enemigo.Y = 190;
  std::uint32_t golpes = 0;
  for (int frame = 0; frame < 12; ++frame) {
    const Eventos e = Avanzar(p, {.golpe_arriba = true}, {});
    EXPECT_FALSE(e.timbre);
    golpes += e.golpes;
  }
  EXPECT_EQ(golpes, 1u);
  EXPECT_EQ(p.enemigo.salud, 98);
  p.enemigo.salud = 0;
  const Eventos final = Avanzar(p, {}, {});
  EXPECT_TRUE(final.timbre && final.terminado);
  EXPECT_EQ(p.final, Final::KO);
  EXPECT_FALSE(p.final_a_la_izquierda);
  EXPECT_FALSE(EnJuego(p));
  const Partido terminado = p;
  const Eventos despues = Avanzar(p, {.golpe_arriba = true}, {});
  EXPECT_FALSE(despues.terminado || despues.timbre || despues.golpes);
  EXPECT_EQ(p, terminado);  // an ended match stands still
}

TEST(MatchStep, ThePanelShowsAHitAFrameAfterItLands) {
  Partido p = NuevoPartido(1);
  Empezar(p, Modo::DosJugadores, {});
  p.jugador.X = 300;
  p.jugador.Y = 200;
  p.enemigo.X = 310;
  p.enemigo.Y = 190;
  int frame = 0;
  while (p.enemigo.salud == 99 && frame < 12) {
    Avanzar(p, {.golpe_arriba = true}, {});
    ++frame;
  }
  ASSERT_EQ(p.enemigo.salud, 98);
  EXPECT_EQ(p.salud_mostrada_derecha, 99);
  Avanzar(p, {}, {});
  EXPECT_EQ(p.salud_mostrada_derecha, 98);
}

}  // namespace
}  // namespace trompezula
