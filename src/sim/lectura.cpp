/*
 * Reads the whole script file in 64 KiB blocks, refuses a file larger than kLargoMaximoDeGuion,
 * and turns a failure to open or read into one line built from errno.
 */
#include "sim/lectura.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <vector>

#include "sim/cita.h"

namespace trompezula {

namespace {

constexpr std::size_t kBloque = std::size_t{1} << 16;
// A file name is quoted whole, unless it is longer than any a system takes.
constexpr std::size_t kLargoDeNombre = 4096;

ErrorDeLectura NoSeLee(const std::string& nombre) {
  // errno is saved first, before building the message can change it, and 0 means no system reason
  // was set, so the line says "read error".
  const int numero = errno;
  return {"cannot read input script " + Citado(nombre, kLargoDeNombre) + ": " +
          (numero != 0 ? std::generic_category().message(numero) : std::string("read error"))};
}

}  // namespace

std::variant<std::string, ErrorDeLectura> LeerArchivoDeGuion(const std::string& nombre) {
  // Cleared so that a stale errno is not reported for a failure that set none.
  errno = 0;
  std::ifstream archivo(nombre, std::ios::binary);
  if (!archivo) return NoSeLee(nombre);
  std::string texto;
  std::vector<char> bloque(kBloque);
  // read fails on the last partial block but still stores gcount bytes, so the loop also keeps
  // going while gcount is positive.
  while (archivo.read(bloque.data(), static_cast<std::streamsize>(bloque.size())) || archivo.gcount() > 0) {
    const auto leidos = static_cast<std::size_t>(archivo.gcount());
    if (texto.size() + leidos > kLargoMaximoDeGuion)
      return ErrorDeLectura{"input script " + Citado(nombre, kLargoDeNombre) + " is longer than " +
                            std::to_string(kLargoMaximoDeGuion >> 20) + " MiB"};
    texto.append(bloque.data(), leidos);
  }
  // Only bad() counts as a failure, because the normal end of a file sets eof and fail.
  if (archivo.bad()) return NoSeLee(nombre);
  return texto;
}

}  // namespace trompezula
