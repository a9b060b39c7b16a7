#include "sim/decimal_corto.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace trompezula {

std::string DecimalCorto(double valor) {
  if (std::isnan(valor)) return std::signbit(valor) ? "-nan" : "nan";
  if (std::isinf(valor)) return valor < 0 ? "-inf" : "inf";
  if (valor == 0) return std::signbit(valor) ? "-0" : "0";

  // The fewest significant digits that read back as the value: printf rounds them correctly.
  char exponencial[32];
  for (int cifras = 1; cifras <= 17; ++cifras) {
    std::snprintf(exponencial, sizeof exponencial, "%.*e", cifras - 1, valor);
    if (std::strtod(exponencial, nullptr) == valor) break;
  }
  std::string_view texto(exponencial);
  const std::string signo = texto.starts_with('-') ? "-" : "";
  texto.remove_prefix(signo.size());
  const std::size_t e = texto.find('e');
  std::string digitos;
  for (const char c : texto.substr(0, e))
    if (c != '.') digitos += c;
  const int exponente = std::atoi(std::string(texto.substr(e + 1)).c_str());

  const int cantidad = static_cast<int>(digitos.size());
  std::string plano;
  if (exponente >= cantidad - 1) {
    // A whole number is written with all its digits, exact beyond the seventeenth as well.
    char entero[320];
    std::snprintf(entero, sizeof entero, "%.0f", std::fabs(valor));
    plano = entero;
  } else if (exponente >= 0) {
    const auto enteros = static_cast<std::size_t>(exponente + 1);
    plano = digitos.substr(0, enteros) + '.' + digitos.substr(enteros);
  } else {
    plano = "0." + std::string(static_cast<std::size_t>(-exponente - 1), '0') + digitos;
  }
  return signo + (plano.size() <= texto.size() ? plano : std::string(texto));
}

}  // namespace trompezula
