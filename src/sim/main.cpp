// trompezula-sim: plays the game's modes without a screen, frame by frame, for traces, shots
// and tests.
#include <csignal>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "simulador.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A file-size limit then fails the write of a trace or a shot, which is reported, instead of
  // killing the simulator.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  const std::vector<std::string_view> argumentos(argv + 1, argv + argc);
  try {
    return EjecutarSimulador(argumentos, std::cout, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "trompezula-sim: " << error.what() << '\n';
    return 1;
  }
}
