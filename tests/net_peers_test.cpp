// Two online matches' ends in one process, over real UDP on 127.0.0.1: the greeting, a refusal,
// and bytes that are no packet of ours.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/partida_en_linea.h"

namespace trompezula {
namespace {

using Fase = PartidaEnLinea::Fase;

// Milliseconds from the steady clock, which never goes back, so the five-second deadline below and
// the times handed to Atender only move forward.
std::uint64_t Ahora() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

// Abrir must make the host before the joiner, since the joiner's destination port is read back
// from the host's open socket.
class PeersTest : public ::testing::Test {
 protected:
  // A host on a port the system chooses, and a joiner calling it, with the versions given.
  void Abrir(std::string_view version_del_anfitrion, std::string_view version_del_invitado) {
    std::string error;
    PartidaEnLinea::Ajustes a;
    a.anfitrion = true;
    // Port 0 lets the system pick a free port, which the joiner then learns through
    // Red().Puerto().
    a.destino.puerto = 0;
    a.semilla = 4242;
    a.opciones = {3, 2};
    a.version = version_del_anfitrion;
    anfitrion = PartidaEnLinea::Abrir(a, error);
    ASSERT_TRUE(anfitrion) << error;
    PartidaEnLinea::Ajustes b;
    b.anfitrion = false;
    b.destino = {"127.0.0.1", anfitrion->Red().Puerto()};
    b.version = version_del_invitado;
    invitado = PartidaEnLinea::Abrir(b, error);
    ASSERT_TRUE(invitado) << error;
  }
  // Both sides serviced until neither waits any more, for five seconds at the most.
  void HastaQueNoEsperen() {
    // The loop ends when neither side is in Esperando, which covers both Jugando and Terminada, or
    // when five seconds pass.
    const std::uint64_t fin = Ahora() + 5000;
    while (Ahora() < fin && (anfitrion->FaseActual() == Fase::Esperando || invitado->FaseActual() == Fase::Esperando)) {
      // Both sides are serviced in turn each pass, since each has to read and answer the other's
      // greeting before it stops waiting.
      anfitrion->Atender(5, Ahora());
      invitado->Atender(5, Ahora());
    }
  }
  std::unique_ptr<PartidaEnLinea> anfitrion;
  std::unique_ptr<PartidaEnLinea> invitado;
};

TEST_F(PeersTest, TheJoinerTakesTheHostsSeedSpeedAndDelay) {
  Abrir("1.0.0", "1.0.0");
  HastaQueNoEsperen();
  ASSERT_EQ(anfitrion->FaseActual(), Fase::Jugando) << anfitrion->Motivo();
  ASSERT_EQ(invitado->FaseActual(), Fase::Jugando) << invitado->Motivo();
  EXPECT_EQ(invitado->Semilla(), 4242u);
  EXPECT_EQ(invitado->Opciones().velocidad, 3);
  EXPECT_EQ(invitado->Retardo(), anfitrion->Retardo());
  EXPECT_EQ(invitado->Sesion()->Actual(), anfitrion->Sesion()->Actual());
  // Both confirm the same sixty frames.
  std::uint64_t sumas[2] = {0, 0};
  // A checksum of 0 in sumas means that side has not yet confirmed frame 60.
  anfitrion->al_confirmar = [&](std::uint32_t frame, const Partido& p, const Eventos&, std::uint8_t, std::uint8_t) {
    if (frame == 60) sumas[0] = Suma(p);
  };
  invitado->al_confirmar = [&](std::uint32_t frame, const Partido& p, const Eventos&, std::uint8_t, std::uint8_t) {
    if (frame == 60) sumas[1] = Suma(p);
  };
  // The host holds right and the joiner holds left and punches up; the loop stops once both sides
  // have a checksum for frame 60, or after 300 ticks.
  for (int tick = 0; tick < 300 && (sumas[0] == 0 || sumas[1] == 0); ++tick) {
    anfitrion->Atender(2, Ahora());
    invitado->Atender(2, Ahora());
    anfitrion->Tick({.derecha = true});
    invitado->Tick({.izquierda = true, .golpe_arriba = true});
  }
  ASSERT_NE(sumas[0], 0u);
  EXPECT_EQ(sumas[0], sumas[1]);
  EXPECT_GT(anfitrion->Sesion()->Confirmado().jugador.X, 135);
}

TEST_F(PeersTest, DifferentVersionsAreRefusedOnBothSidesWithOneLine) {
  Abrir("1.0.0", "0.9");
  HastaQueNoEsperen();
  EXPECT_EQ(anfitrion->FaseActual(), Fase::Terminada);
  EXPECT_EQ(invitado->FaseActual(), Fase::Terminada);
  // Each side's reason names the other player's version first and its own version last.
  EXPECT_EQ(anfitrion->Motivo(), "refused: the other player runs version 0.9 of the game, this is 1.0.0");
  EXPECT_EQ(invitado->Motivo(), "refused: the other player runs version 1.0.0 of the game, this is 0.9");
}

TEST(Destinations, AreReadWithOrWithoutAPort) {
  struct Caso {
    const char* texto;
    const char* maquina;
    std::uint16_t puerto;
  } casos[] = {{"example.org", "example.org", 7460}, {"example.org:80", "example.org", 80},
               {"10.1.2.3:65535", "10.1.2.3", 65535}, {"::1", "::1", 7460},
               {"[::1]:9000", "::1", 9000}, {"[fe80::1]", "fe80::1", 7460}};
  // A missing port becomes 7460. A bare "::1" is read wholly as the machine name, so an IPv6
  // address takes a port only inside brackets.
  for (const Caso& c : casos) {
    const auto d = LeerDestino(c.texto);
    ASSERT_TRUE(d) << c.texto;
    EXPECT_EQ(d->maquina, c.maquina);
    EXPECT_EQ(d->puerto, c.puerto);
  }
  // Refused: an empty string, an empty machine, a port that is missing, zero, above 65535 or not a
  // number, an unclosed or empty bracket, and text after a bracket.
  for (const char* malo : {"", ":80", "host:", "host:0", "host:65536", "host:x", "[::1", "[::1]x", "[]:80"})
    EXPECT_FALSE(LeerDestino(malo)) << malo;
}

}  // namespace
}  // namespace trompezula
