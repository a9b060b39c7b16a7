// @file destino.h
// Where an online match is: the machine and the port, as a command line names them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/protocolo.h"

namespace trompezula {

// "name", "name:port", "1.2.3.4:port", "::1", "[::1]:port": the machine and the port; nothing
// when the port is not a number from 1 to 65535 or the machine is missing.
struct Destino {
  std::string maquina;
  std::uint16_t puerto = kPuertoPorOmision;
};
std::optional<Destino> LeerDestino(std::string_view texto);
// A port alone, 1 to 65535.
std::optional<std::uint16_t> LeerPuerto(std::string_view texto);

}  // namespace trompezula
