// trompezula-sim: plays the game's modes without a screen, frame by frame, for traces, shots
// and tests.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/process.h"
#include "sim/simulador.h"

int main(int argc, char** argv) {
  trompezula::PrepareProcess();
  const std::vector<std::string_view> argumentos(argv + 1, argv + argc);
  try {
    return trompezula::EjecutarSimulador(argumentos, std::cout, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "trompezula-sim: " << error.what() << '\n';
    return 1;
  }
}
