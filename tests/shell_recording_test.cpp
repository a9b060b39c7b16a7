// The game's command line, and matches recorded as scripts that the simulator plays back to the
// very same match.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/linea_de_ordenes.h"
#include "sim/simulador.h"
#include "sim/traza.h"
#include "support/game.h"
#include "support/sim.h"

namespace trompezula {
namespace {

using namespace vk;

// Forwards a braced list of words to LeerOrdenes; the variant holds the parsed Ordenes, or a
// string when the line is refused.
std::variant<Ordenes, std::string> Leer(std::vector<std::string_view> argumentos) { return LeerOrdenes(argumentos); }

TEST(GameCommandLine, OnlinePlayAndRecording) {
  // With no words at all there is no host, no guest, no help and no file to record to.
  const Ordenes nada = std::get<Ordenes>(Leer({}));
  EXPECT_FALSE(nada.anfitrion || nada.invitado || nada.ayuda || !nada.grabar.empty());
  EXPECT_EQ(std::get<Ordenes>(Leer({"--host"})).anfitrion->puerto, kPuertoPorOmision);
  EXPECT_EQ(std::get<Ordenes>(Leer({"--host", "9000"})).anfitrion->puerto, 9000);
  // The join address splits at its colon: "example.org:81" gives maquina "example.org" and puerto
  // 81.
  const Ordenes unirse = std::get<Ordenes>(Leer({"--join", "example.org:81", "--record", "r.input"}));
  EXPECT_EQ(unirse.invitado->maquina, "example.org");
  EXPECT_EQ(unirse.invitado->puerto, 81);
  EXPECT_EQ(unirse.grabar, "r.input");
  EXPECT_TRUE(std::get<Ordenes>(Leer({"--help"})).ayuda);
  // Each of these must be refused: a join with no address, port 0, port 70000, host and join
  // together, a record with no name or an empty one, the simulator's --speed, and a stray word;
  // the first word names the failing case.
  for (const auto& malo : std::vector<std::vector<std::string_view>>{
           {"--join"}, {"--join", "h:0"}, {"--host", "70000"}, {"--host", "--join", "h"}, {"--record"},
           {"--record", ""}, {"--speed", "3"}, {"extra"}}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(Leer(malo))) << malo.front();
  }
}

class RecordingTest : public GameTest {};

TEST_F(RecordingTest, ARecordedMatchIsReplayedByTheSimulatorToTheSameFrame) {
  // Recording is switched on before either match, so each match played afterwards goes to
  // match.input.
  form->Grabar("match.input");
  for (const int modo : {kF3, kF2}) {
    Press(modo);
    // Read once the match has begun, because the script's header must carry this seed as --seed.
    const std::uint32_t semilla = form->partido.azar.semilla;
    // Keys that change every few frames, the other side's too.
    for (int frame = 1; frame <= 300; ++frame) {
      // Cleared each frame, so the held keys depend only on the frame: for frames 1 to 12, frame /
      // 13 is 0 and only 39, 78 and 81 (each divisible by 3) are held; the set changes every 13
      // frames.
      host.keys.reset();
      for (const int key : {68, 78, 100, 122, 39, 81, 40})
        if ((frame / 13 + key) % 3 == 0) host.keys.set(static_cast<std::size_t>(key));
      form->DXTimer1Timer();
    }
    const Partido jugado = form->partido;
    Press(kF6);  // the next match writes this one down
    const std::string texto = folder.Read("match.input");
    ASSERT_TRUE(texto.starts_with(std::string("# args: ") + (modo == kF3 ? "two" : "one") + " --seed " +
                                  std::to_string(semilla)))
        << texto.substr(0, 60);
    std::vector<std::string> argumentos;
    // The 8 characters of "# args: " are skipped, and the rest of the first line is split on
    // whitespace into the simulator's own arguments.
    std::istringstream primera(texto.substr(8, texto.find('\n') - 8));
    for (std::string palabra; primera >> palabra;) argumentos.push_back(palabra);
    for (const char* extra : {"--input", "match.input", "--frames", "300", "--trace", "-"}) argumentos.push_back(extra);
    std::vector<std::string_view> vistas(argumentos.begin(), argumentos.end());
    std::ostringstream salida, errores;
    ASSERT_EQ(EjecutarSimulador(vistas, salida, errores), 0) << errores.str();
    const std::vector<std::string> filas = Lineas(salida.str());
    // One header row and one row for each of the 300 frames.
    ASSERT_EQ(filas.size(), 301u);
    // Every field of the last frame but its sounds.
    const std::string esperada = FilaDeTraza(300, jugado, {});
    // Both rows are cut at their last comma, which drops the sounds field.
    EXPECT_EQ(filas.back().substr(0, filas.back().rfind(',')), esperada.substr(0, esperada.rfind(',')));
  }
}

}  // namespace
}  // namespace trompezula
