// @file entero.h
// Whole numbers as the simulator's command line and input script write them.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace trompezula {

// `texto` read as a decimal number of type T: digits only, with a leading '-' for signed types.
// Nothing when any other character is there or the number does not fit in T.
template <class T>
std::optional<T> LeerEntero(std::string_view texto) {
  T valor{};
  const char* fin = texto.data() + texto.size();
  const auto [hasta, error] = std::from_chars(texto.data(), fin, valor);
  if (error != std::errc{} || hasta != fin) return std::nullopt;
  return valor;
}

}  // namespace trompezula
