// @file simulador.h
// trompezula-sim as a function: its command line in, its exit code out.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace trompezula {

// Plays the mode the arguments ask for and writes its trace and shots. `salida` takes a trace
// written to "-", `errores` the one-line messages. Returns the exit code: 0 done, 1 a file could
// not be read or written (or the input script is malformed), 2 bad arguments.
int EjecutarSimulador(std::span<const std::string_view> argumentos, std::ostream& salida, std::ostream& errores);

}  // namespace trompezula
