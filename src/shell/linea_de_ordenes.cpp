/*
 * Reads the options left to right. Each value is the next argument unless that argument starts
 * with "--". Parsing stops at the first error and returns its message in place of the options.
 */
#include "shell/linea_de_ordenes.h"

namespace trompezula {

std::variant<Ordenes, std::string> LeerOrdenes(std::span<const std::string_view> argumentos) {
  Ordenes ordenes;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string_view a = argumentos[i];
    const bool hay_valor = i + 1 < argumentos.size() && !argumentos[i + 1].starts_with("--");
    // --help does not stop the scan, so a later bad option still returns its error.
    if (a == "--help" || a == "-h") {
      ordenes.ayuda = true;
    } else if (a == "--host" || a == "--join") {
      if (ordenes.anfitrion || ordenes.invitado) return std::string("--host and --join go alone, once");
      if (a == "--host") {
        ordenes.anfitrion = Destino{};
        // Without a value, the host keeps Destino's default port.
        if (hay_valor) {
          const auto puerto = LeerPuerto(argumentos[++i]);
          if (!puerto) return "--host takes a port from 1 to 65535, not '" + std::string(argumentos[i]) + "'";
          ordenes.anfitrion->puerto = *puerto;
        }
      } else {
        if (!hay_valor) return std::string("--join needs HOST[:PORT]");
        ordenes.invitado = LeerDestino(argumentos[++i]);
        if (!ordenes.invitado) return "--join needs HOST[:PORT], not '" + std::string(argumentos[i]) + "'";
      }
    } else if (a == "--record") {
      if (!hay_valor || argumentos[i + 1].empty()) return std::string("--record needs a file name");
      // A repeated --record keeps the last file.
      ordenes.grabar = argumentos[++i];
    } else {
      return "unknown option '" + std::string(a) + "'";
    }
  }
  return ordenes;
}

}  // namespace trompezula
