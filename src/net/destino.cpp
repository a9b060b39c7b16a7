/*
 * Parses a command-line target into a machine and a port. LeerDestino splits off an optional port,
 * written either after brackets or after a single colon, and checks the machine's length. It hands
 * the port text to LeerPuerto, which accepts only a whole decimal number from 1 to 65535.
 */
#include "net/destino.h"

#include <charconv>

namespace trompezula {

std::optional<std::uint16_t> LeerPuerto(std::string_view texto) {
  unsigned valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // The digits must fill the whole text. "80x" stops early and fails, and "0" and "70000" fail the
  // range check.
  if (error != std::errc{} || fin != texto.data() + texto.size() || valor == 0 || valor > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(valor);
}

std::optional<Destino> LeerDestino(std::string_view texto) {
  Destino destino;
  std::string_view maquina = texto;
  std::string_view puerto;
  // "[::1]:7460" gives machine "::1" and port "7460". "[::1]" alone keeps the default port, while
  // "[::1]:" or "[::1]x" fail.
  if (texto.starts_with('[')) {
    const std::size_t cierre = texto.find(']');
    if (cierre == std::string_view::npos) return std::nullopt;
    maquina = texto.substr(1, cierre - 1);
    const std::string_view resto = texto.substr(cierre + 1);
    if (!resto.empty()) {
      if (!resto.starts_with(':')) return std::nullopt;
      puerto = resto.substr(1);
      if (puerto.empty()) return std::nullopt;
    }
  } else if (const std::size_t dos_puntos = texto.rfind(':');
             dos_puntos != std::string_view::npos && texto.find(':') == dos_puntos) {
    // One colon: a port. More than one: an IPv6 address alone.
    maquina = texto.substr(0, dos_puntos);
    puerto = texto.substr(dos_puntos + 1);
    if (puerto.empty()) return std::nullopt;
  }
  if (maquina.empty() || maquina.size() > 255) return std::nullopt;
  if (!puerto.empty()) {
    const auto numero = LeerPuerto(puerto);
    if (!numero) return std::nullopt;
    destino.puerto = *numero;
  }
  destino.maquina = maquina;
  return destino;
}

}  // namespace trompezula
