// Online matches between two rollback sessions over a simulated link: whatever the link does,
// both sides end with the same match, and it is the match their commands make offline.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "net/sesion.h"
#include "support/enlace_simulado.h"

namespace trompezula {
namespace {

constexpr double kMsPorTick = 1000.0 / 60;

// Two sessions, the host on the left, joined by a link each way, ticked together on one clock.
class Partida {
 public:
  Partida(const CondicionesDeRed& red, std::uint32_t retardo, std::uint32_t semilla_de_red)
      : ida_(red, semilla_de_red), vuelta_(red, semilla_de_red + 1),
        anfitrion_({true, 77, {3, 1}, retardo}, [this](const Paquete& p, bool f) { ida_.Enviar(Ahora(), p, f); },
                   [this](std::uint32_t, const Partido&, const Eventos& e, std::uint8_t, std::uint8_t) {
                     timbres_[0] += e.timbre;
                   }),
        invitado_({false, 77, {3, 1}, retardo}, [this](const Paquete& p, bool f) { vuelta_.Enviar(Ahora(), p, f); },
                  [this](std::uint32_t, const Partido&, const Eventos& e, std::uint8_t, std::uint8_t) {
                    timbres_[1] += e.timbre;
                  }) {}

  // One tick on both sides with random commands that change every few frames.
  void Tick() {
    ++tick_;
    for (const Paquete& p : ida_.Entregar(Ahora())) invitado_.Recibir(p);
    for (const Paquete& p : vuelta_.Entregar(Ahora())) anfitrion_.Recibir(p);
    if (tick_ % 7 == 0) mandos_[0] = DeBits(static_cast<std::uint8_t>(azar_() & 0x3F));
    if (tick_ % 5 == 0) mandos_[1] = DeBits(static_cast<std::uint8_t>(azar_() & 0x3F));
    golpes_[0] += anfitrion_.Avanzar(mandos_[0]).golpes;
    golpes_[1] += invitado_.Avanzar(mandos_[1]).golpes;
  }

  bool Terminada() const {
    return anfitrion_.EstadoActual() != SesionEnLinea::Estado::Jugando &&
           invitado_.EstadoActual() != SesionEnLinea::Estado::Jugando;
  }
  void HastaElFinal(std::uint32_t ticks_como_mucho) {
    for (std::uint32_t i = 0; i < ticks_como_mucho && !Terminada(); ++i) Tick();
  }

  std::uint64_t Ahora() const { return static_cast<std::uint64_t>(static_cast<double>(tick_) * kMsPorTick); }

  EnlaceSimulado ida_, vuelta_;
  SesionEnLinea anfitrion_, invitado_;
  std::mt19937 azar_{2024};
  Mandos mandos_[2];
  std::uint64_t tick_ = 0;
  std::uint32_t golpes_[2] = {0, 0};
  std::uint32_t timbres_[2] = {0, 0};
};

// The match the confirmed commands of a session make when played offline.
Partido Repetido(const SesionEnLinea& sesion, std::uint32_t semilla, const OpcionesDeJuego& opciones) {
  Partido partido = NuevoPartido(semilla);
  Empezar(partido, Modo::DosJugadores, opciones);
  for (const auto& [izquierdo, derecho] : sesion.Historial()) Avanzar(partido, DeBits(izquierdo), DeBits(derecho));
  return partido;
}

struct Caso {
  const char* nombre;
  CondicionesDeRed red;
  std::uint32_t retardo;
};

class OnlineMatch : public ::testing::TestWithParam<Caso> {};

TEST_P(OnlineMatch, BothSidesEndWithTheMatchTheirCommandsMakeOffline) {
  const Caso& caso = GetParam();
  Partida partida(caso.red, caso.retardo, 11);
  partida.HastaElFinal(30000);
  ASSERT_EQ(partida.anfitrion_.EstadoActual(), SesionEnLinea::Estado::Terminado);
  ASSERT_EQ(partida.invitado_.EstadoActual(), SesionEnLinea::Estado::Terminado);
  const Partido& a = partida.anfitrion_.Confirmado();
  const Partido& b = partida.invitado_.Confirmado();
  EXPECT_EQ(a, b);
  EXPECT_EQ(partida.anfitrion_.Historial(), partida.invitado_.Historial());
  EXPECT_EQ(Repetido(partida.anfitrion_, 77, {3, 1}), a);
  EXPECT_NE(a.final, Final::EnJuego);
  EXPECT_LE(partida.anfitrion_.MayorVuelta(), kMaximoAdelanto);
  EXPECT_LE(partida.invitado_.MayorVuelta(), kMaximoAdelanto);
  // The bell of the end rings once on each side; every punch that landed sounded once at least.
  EXPECT_EQ(partida.timbres_[0], 1u);
  EXPECT_EQ(partida.timbres_[1], 1u);
  const std::uint32_t landed = a.jugador.golpes_acertados + a.enemigo.golpes_acertados;
  EXPECT_GE(partida.golpes_[0], landed);
  EXPECT_GE(partida.golpes_[1], landed);
}

INSTANTIATE_TEST_SUITE_P(
    Links, OnlineMatch,
    ::testing::Values(Caso{"SameMachine", {}, 0}, Caso{"Lan", {2, 1, 0, 0}, 0},
                      Caso{"CityWithLoss", {40, 10, 0.1, 0.05}, 1},
                      Caso{"ContinentWithLossAndDuplicates", {125, 30, 0.1, 0.1}, 2},
                      Caso{"WorstAllowed", {250, 60, 0.1, 0.1}, 2}),
    [](const auto& row) { return std::string(row.param.nombre); });

TEST(OnlineMatch, WithLatencyThePredictionsAreRolledBackAndPunchesSoundOnce) {
  Partida partida({125, 30, 0.1, 0.1}, 0, 5);
  partida.HastaElFinal(30000);
  ASSERT_EQ(partida.anfitrion_.EstadoActual(), SesionEnLinea::Estado::Terminado);
  EXPECT_GT(partida.anfitrion_.MayorVuelta(), 0u);
  const Partido& a = partida.anfitrion_.Confirmado();
  const std::uint32_t landed = a.jugador.golpes_acertados + a.enemigo.golpes_acertados;
  ASSERT_GT(landed, 0u);
  // A wrong prediction may sound a punch that never was, but a frame played again never sounds
  // twice: far fewer sounds than frames played.
  EXPECT_LT(partida.golpes_[0], landed * 2);
}

TEST(OnlineMatch, AChecksumFaultStopsBothSidesAtTheSameFrame) {
  Partida partida({40, 10, 0.1, 0}, 1, 3);
  for (int i = 0; i < 200; ++i) partida.Tick();
  partida.invitado_.Alterar([](Partido& p) { p.enemigo.X += 1; });
  partida.HastaElFinal(2000);
  EXPECT_EQ(partida.anfitrion_.EstadoActual(), SesionEnLinea::Estado::Desincronizado);
  EXPECT_EQ(partida.invitado_.EstadoActual(), SesionEnLinea::Estado::Desincronizado);
  EXPECT_EQ(partida.anfitrion_.FrameDesincronizado(), partida.invitado_.FrameDesincronizado());
  EXPECT_EQ(partida.anfitrion_.FrameDesincronizado() % kFramesEntreSumas, 0u);
}

TEST(OnlineMatch, PauseOnOneSideHoldsBothAndLeavingEndsBoth) {
  Partida partida({20, 0, 0, 0}, 0, 1);
  for (int i = 0; i < 100; ++i) partida.Tick();
  partida.invitado_.Pausar(true);
  for (int i = 0; i < 10; ++i) partida.Tick();
  const std::uint32_t frame = partida.anfitrion_.FrameActual();
  for (int i = 0; i < 100; ++i) partida.Tick();
  EXPECT_EQ(partida.anfitrion_.EstadoActual(), SesionEnLinea::Estado::EnPausa);
  EXPECT_EQ(partida.anfitrion_.FrameActual(), frame);
  partida.anfitrion_.Pausar(false);
  for (int i = 0; i < 100; ++i) partida.Tick();
  EXPECT_GT(partida.invitado_.FrameActual(), frame);
  partida.anfitrion_.Dejar();
  partida.HastaElFinal(100);
  EXPECT_EQ(partida.invitado_.EstadoActual(), SesionEnLinea::Estado::Dejado);
}

TEST(OnlineMatch, NeitherSideRunsMoreThanEightFramesAheadOfWhatItKnows) {
  // The other side never answers: this side stops after eight frames of prediction.
  std::uint32_t enviados = 0;
  SesionEnLinea sola({true, 1, {}, 0}, [&](const Paquete&, bool) { ++enviados; });
  for (int i = 0; i < 100; ++i) sola.Avanzar({.derecha = true});
  EXPECT_EQ(sola.FrameActual(), kMaximoAdelanto);
  EXPECT_EQ(sola.FrameConfirmado(), 0u);
  EXPECT_GE(enviados, 50u);  // it keeps offering its commands, every other tick at least
}

TEST(OnlineMatch, APeerThatRewritesACommandOrFloodsCannotSplitTheMatch) {
  std::vector<Paquete> enviados;
  SesionEnLinea sesion({true, 1, {}, 0}, [&](const Paquete& p, bool) { enviados.push_back(p); });
  Entradas e;
  e.primero = 1;
  e.cuantas = 3;
  e.bits = {1, 2, 3};
  for (int i = 0; i < 1000; ++i) sesion.Recibir(e);  // a flood of the same packet: harmless
  sesion.Avanzar({});
  EXPECT_EQ(sesion.EstadoActual(), SesionEnLinea::Estado::Jugando);
  e.primero = 3;
  e.cuantas = 1;
  e.bits = {9};  // frame 3 said again, differently
  sesion.Recibir(e);
  EXPECT_EQ(sesion.EstadoActual(), SesionEnLinea::Estado::Fallo);
  ASSERT_FALSE(enviados.empty());
  ASSERT_TRUE(std::holds_alternative<Fin>(enviados.back()));
  EXPECT_EQ(std::get<Fin>(enviados.back()).motivo, MotivoDeFin::Fallo);
}

}  // namespace
}  // namespace trompezula
