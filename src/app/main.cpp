// Trompezula: a boxing game seen from above.
#include <exception>
#include <iostream>

#include "platform/sdl_host.h"
#include "shell/program.h"

int main(int, char**) {
  try {
    trompezula::SdlHost host;
    trompezula::EjecutarPrograma(host);
  } catch (const std::exception& error) {
    std::cerr << "trompezula: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
