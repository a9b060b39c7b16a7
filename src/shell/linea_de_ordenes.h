// @file linea_de_ordenes.h
// What the game's command line may ask: online play, as host or joiner, and a recording of the
// matches. The launcher passes it on.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "net/partida_en_linea.h"

namespace trompezula {

struct Ordenes {
  std::optional<Destino> anfitrion;  // --host [PORT]: listen on the port
  std::optional<Destino> invitado;   // --join HOST[:PORT]: call the machine
  std::string grabar;                // --record FILE
  bool ayuda = false;                // --help
};

inline constexpr std::string_view kAyudaDelJuego =
    "usage: trompezula [--host [PORT] | --join HOST[:PORT]] [--record FILE]\n"
    "  --host [PORT]       wait for another player to join an online match (port 7460 unless given)\n"
    "  --join HOST[:PORT]  join the online match hosted on HOST (a name or an IPv4 address)\n"
    "  --record FILE       write each match to FILE as an input script trompezula-sim plays back\n";

// The arguments after the program's name; what is wrong with them, in a few words.
std::variant<Ordenes, std::string> LeerOrdenes(std::span<const std::string_view> argumentos);

}  // namespace trompezula
