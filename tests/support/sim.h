// @file sim.h
// A fixture that runs trompezula-sim in-process, in a working folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace trompezula {

struct Ejecucion {
  int codigo = 0;
  std::string salida;   // standard output: a trace written to "-"
  std::string errores;  // standard error
};

class SimuladorTest : public ::testing::Test {
 protected:
  // trompezula-sim with these arguments (those after the program's name).
  static Ejecucion Ejecutar(const std::vector<std::string>& argumentos);

  TempFolder folder;
};

// The lines of `texto`, each without its line end.
std::vector<std::string> Lineas(const std::string& texto);
// The comma-separated fields of one line.
std::vector<std::string> Campos(const std::string& linea);

}  // namespace trompezula
