#include "shell/opciones_archivo.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "shell/opciones_texto.h"
#include "shell/reemplazar_archivo.h"

namespace trompezula {

namespace {

void GuardarValores(const std::filesystem::path& archivo, const ValoresOpciones& valores) {
  if (const std::error_code error = ReemplazarArchivo(archivo, EscribirValores(valores)))
    std::cerr << "Trompezula: the options could not be saved to OPC (" << error.message() << ")\n";
}

void AvisarSinLeer(const std::string& motivo) {
  std::cerr << "Trompezula: the options in OPC could not be read (" << motivo
            << "); starting slow, easy, windowed and in Spanish\n";
}

// The whole text of the file, or nothing when it cannot be read to its end.
std::optional<std::string> LeerTexto(const std::filesystem::path& archivo) {
  errno = 0;
  std::ifstream entrada(archivo, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::string texto;
  char bloque[4096];
  while (entrada.read(bloque, sizeof bloque) || entrada.gcount() > 0)
    texto.append(bloque, static_cast<std::size_t>(entrada.gcount()));
  if (entrada.bad()) return std::nullopt;
  return texto;
}

ValoresOpciones ValoresDelArchivo(const std::filesystem::path& archivo) {
  std::error_code error;
  const std::filesystem::file_status estado = std::filesystem::status(archivo, error);
  if (estado.type() == std::filesystem::file_type::not_found) {
    // A first run: the file exists from now on, even if the game is stopped before it closes.
    GuardarValores(archivo, kOpcionesIniciales);
    return kOpcionesIniciales;
  }
  if (error) {
    AvisarSinLeer(error.message());
    return kOpcionesIniciales;
  }
  // A folder, a pipe or a device is never read: a pipe would hold the start-up forever.
  if (!std::filesystem::is_regular_file(estado)) {
    AvisarSinLeer("not a regular file");
    return kOpcionesIniciales;
  }
  const std::optional<std::string> texto = LeerTexto(archivo);
  if (!texto) {
    AvisarSinLeer(errno != 0 ? std::generic_category().message(errno) : "read error");
    return kOpcionesIniciales;
  }
  return LeerValores(*texto);
}

}  // namespace

ArchivoDeOpciones::ArchivoDeOpciones(std::filesystem::path archivo) : archivo_(std::move(archivo)) {}

ValoresOpciones ArchivoDeOpciones::Leer() { return ValoresDelArchivo(archivo_); }

void ArchivoDeOpciones::Guardar(const ValoresOpciones& valores) { GuardarValores(archivo_, valores); }

}  // namespace trompezula
