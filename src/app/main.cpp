// Trompezula: a boxing game seen from above.
#include <csignal>
#include <exception>
#include <iostream>

#include "process.h"
#include "program.h"
#include "sdl_host.h"

int main(int, char**) {
  PrepareProcess();
#ifdef SIGPIPE
  // Should stderr be a pipe whose reader is gone, the game's lines are lost and it plays on,
  // rather than being killed at its first line.
  std::signal(SIGPIPE, SIG_IGN);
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
