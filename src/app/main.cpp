// Trompezula: a boxing game seen from above.
#include <csignal>
#include <exception>
#include <iostream>

#include "program.h"
#include "sdl_host.h"

int main(int, char**) {
#ifdef SIGXFSZ
  // A file-size limit then fails the write that meets it, which is reported and keeps the old
  // options file, instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  try {
    SdlHost host;
    EjecutarPrograma(host);
  } catch (const std::exception& error) {
    std::cerr << "trompezula: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
