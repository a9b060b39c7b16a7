/*
 * Runs the simulator in process with string streams for its output and errors. It then splits that
 * text into lines and comma-separated fields for the tests to check.
 */
#include "support/sim.h"

#include <sstream>
#include <string_view>

#include "sim/simulador.h"

namespace trompezula {

Ejecucion SimuladorTest::Ejecutar(const std::vector<std::string>& argumentos) {
  const std::vector<std::string_view> vistas(argumentos.begin(), argumentos.end());
  std::ostringstream salida, errores;
  Ejecucion ejecucion;
  ejecucion.codigo = EjecutarSimulador(vistas, salida, errores);
  ejecucion.salida = std::move(salida).str();
  ejecucion.errores = std::move(errores).str();
  return ejecucion;
}

std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream entrada(texto);
  for (std::string linea; std::getline(entrada, linea);) lineas.push_back(linea);
  return lineas;
}

std::vector<std::string> Campos(const std::string& linea) {
  // Starting with one empty field makes an empty line give one empty field, and "a,,b" give "a",
  // "", "b".
  std::vector<std::string> campos(1);
  for (const char c : linea) {
    if (c == ',')
      campos.emplace_back();
    else
      campos.back() += c;
  }
  return campos;
}

}  // namespace trompezula
