// @file lectura.h
// Reading the input script named on the command line: all of it, or one line saying why not.
#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace trompezula {

// The longest input script read. A line for every frame of a three-minute match is under 1 MiB;
// past this the file is no script (a device that never ends, a log given by mistake).
inline constexpr std::size_t kLargoMaximoDeGuion = std::size_t{64} << 20;

// Why a script could not be read, in one line that names the file.
struct ErrorDeLectura {
  std::string motivo;
};

// The whole text of the file, pipe or device `nombre`, or why not: it cannot be opened or read
// (a folder cannot be read), or it is longer than kLargoMaximoDeGuion.
std::variant<std::string, ErrorDeLectura> LeerArchivoDeGuion(const std::string& nombre);

}  // namespace trompezula
