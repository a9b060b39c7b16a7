// Trompezula: a boxing game seen from above.
#include <exception>
#include <iostream>

#include "process.h"
#include "program.h"
#include "sdl_host.h"

int main(int, char**) {
  PrepareProcess();
  try {
    SdlHost host;
    EjecutarPrograma(host);
  } catch (const std::exception& error) {
    std::cerr << "trompezula: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
