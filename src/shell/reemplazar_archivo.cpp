#include "shell/reemplazar_archivo.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <string>

namespace trompezula {

namespace {

// A name beside `destino` that no other running copy of the game picks at the same moment.
std::filesystem::path NombreProvisional(const std::filesystem::path& destino) {
  constexpr char kCifras[] = "0123456789abcdef";
  std::random_device azar;
  std::string nombre = destino.filename().string();
  nombre += '.';
  for (unsigned resto = azar(); resto != 0; resto >>= 4) nombre += kCifras[resto & 15U];
  nombre += ".tmp";
  return destino.parent_path() / nombre;
}

std::error_code UltimoError() {
  const int numero = errno;
  return numero != 0 ? std::error_code(numero, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

}  // namespace

std::error_code ReemplazarArchivo(const std::filesystem::path& destino, std::string_view contenido) {
  const std::filesystem::path provisional = NombreProvisional(destino);
  std::error_code error;
  errno = 0;
  std::ofstream salida(provisional, std::ios::binary | std::ios::trunc);
  if (!salida) return UltimoError();
  salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
  salida.close();
  if (!salida)
    error = UltimoError();
  else
    std::filesystem::rename(provisional, destino, error);
  if (error) {
    std::error_code ignorado;
    std::filesystem::remove(provisional, ignorado);
  }
  return error;
}

}  // namespace trompezula
