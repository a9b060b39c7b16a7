// Trompezula: a boxing game seen from above.
#include <csignal>
#include <exception>
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/process.h"
#include "platform/sdl_host.h"
#include "shell/linea_de_ordenes.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  trompezula::PrepareProcess();
#ifdef SIGPIPE
  // Should stderr be a pipe whose reader is gone, the game's lines are lost and it plays on,
  // rather than being killed at its first line.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  const std::vector<std::string_view> argumentos(argv + 1, argv + argc);
  const auto leidas = trompezula::LeerOrdenes(argumentos);
  if (const auto* error = std::get_if<std::string>(&leidas)) {
    std::cerr << "trompezula: " << *error << '\n' << trompezula::kAyudaDelJuego;
    return 2;
  }
  const auto& ordenes = std::get<trompezula::Ordenes>(leidas);
  if (ordenes.ayuda) {
    std::cout << trompezula::kAyudaDelJuego;
    return 0;
  }
  try {
    trompezula::SdlHost host;
    trompezula::EjecutarPrograma(host, ordenes);
  } catch (const std::exception& error) {
    std::cerr << "trompezula: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
