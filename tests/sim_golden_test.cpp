// Golden whole matches: each input script in tests/golden/ is played through trompezula-sim and
// its trace compared, field by field, with the one stored beside it. The stored traces were
// checked by hand at the frames where something happens; scripts/update-golden rewrites them
// when the game's behaviour changes on purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim.h"

namespace trompezula {
namespace {

const std::string kCarpeta = TROMPEZULA_GOLDEN_DIR;

std::string Contenido(const std::string& archivo) {
  std::ifstream entrada(archivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return std::move(texto).str();
}

// The command line the script's first line gives: "# args: MODE [OPTION VALUE]...".
std::vector<std::string> ArgumentosDe(const std::string& guion) {
  std::istringstream primera(Lineas(Contenido(guion)).at(0));
  std::string almohadilla, etiqueta;
  primera >> almohadilla >> etiqueta;
  EXPECT_EQ(almohadilla + " " + etiqueta, "# args:") << guion;
  std::vector<std::string> argumentos;
  for (std::string palabra; primera >> palabra;) argumentos.push_back(palabra);
  return argumentos;
}

class GoldenMatch : public SimuladorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GoldenMatch, PlaysAsStored) {
  const std::string guion = kCarpeta + "/" + GetParam() + ".input";
  std::vector<std::string> argumentos = ArgumentosDe(guion);
  argumentos.insert(argumentos.end(), {"--input", guion, "--trace", "-"});
  const Ejecucion e = Ejecutar(argumentos);
  ASSERT_EQ(e.codigo, 0) << e.errores;

  const auto esperadas = Lineas(Contenido(kCarpeta + "/" + GetParam() + ".csv"));
  const auto obtenidas = Lineas(e.salida);
  ASSERT_FALSE(esperadas.empty());
  ASSERT_EQ(obtenidas.at(0), esperadas[0]) << "header";
  const auto nombres = Campos(esperadas[0]);
  // The first difference names its frame and field; the rest would only follow from it.
  for (std::size_t i = 1; i < std::min(esperadas.size(), obtenidas.size()); ++i) {
    const auto quiero = Campos(esperadas[i]), tengo = Campos(obtenidas[i]);
    ASSERT_EQ(tengo.size(), quiero.size()) << "row " << i;
    for (std::size_t c = 0; c < quiero.size(); ++c)
      ASSERT_EQ(tengo[c], quiero[c]) << "frame " << quiero[0] << ", field " << nombres[c]
                                     << " (scripts/update-golden rewrites the stored trace if the change is meant)";
  }
  EXPECT_EQ(obtenidas.size(), esperadas.size())
      << "the mode ended at frame " << Campos(obtenidas.back())[0] << " instead of " << Campos(esperadas.back())[0];
}

INSTANTIATE_TEST_SUITE_P(, GoldenMatch,
                         ::testing::Values("one_player_knock_out", "two_players_joystick_knock_out", "two_players_draw",
                                           "demo_seed_1", "demo_seed_2024_fast", "demo_seed_4294967295_medium"),
                         [](const ::testing::TestParamInfo<const char*>& caso) { return std::string(caso.param); });

}  // namespace
}  // namespace trompezula
