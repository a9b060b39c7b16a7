#include "shell/opciones_archivo.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "shell/reemplazar_archivo.h"

namespace trompezula {

namespace fs = std::filesystem;

namespace {

// The game writes fewer than 50 bytes; a file far longer than that is read no further, so that a
// huge one neither holds up the start nor fills the memory.
constexpr std::size_t kLargoMaximo = 4096;

// The first `largo` bytes of the file, or all of a shorter one; nothing when it cannot be read.
std::optional<std::string> LeerPrincipio(const fs::path& archivo, std::size_t largo) {
  errno = 0;
  std::ifstream entrada(archivo, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::string texto(largo, '\0');
  entrada.read(texto.data(), static_cast<std::streamsize>(largo));
  if (entrada.bad()) return std::nullopt;
  texto.resize(static_cast<std::size_t>(entrada.gcount()));
  return texto;
}

}  // namespace

ArchivoDeOpciones::ArchivoDeOpciones(fs::path archivo) : archivo_(std::move(archivo)) {}

ValoresOpciones ArchivoDeOpciones::Leer(const ValoresOpciones& primera_vez) {
  EliminarProvisionalesAbandonados(archivo_);
  std::error_code error;
  const fs::file_status estado = fs::status(archivo_, error);
  if (estado.type() == fs::file_type::not_found) {
    // A first run: the file exists from now on, even if the game is stopped before it closes.
    Guardar(primera_vez);
    return primera_vez;
  }
  std::string motivo;
  if (error) {
    motivo = error.message();
  } else if (!fs::is_regular_file(estado)) {
    // A folder, a pipe or a device is never read: a pipe would hold the start-up forever.
    motivo = "not a regular file";
  } else if (std::optional<std::string> texto = LeerPrincipio(archivo_, kLargoMaximo + 1)) {
    if (texto->size() > kLargoMaximo) {
      std::cerr << "Trompezula: " << archivo_.string() << " is longer than an options file; only its first "
                << kLargoMaximo << " bytes are read\n";
      texto->resize(kLargoMaximo);
    }
    return LeerValores(*texto);
  } else {
    motivo = errno != 0 ? std::generic_category().message(errno) : "read error";
  }
  conservar_ = true;
  std::cerr << "Trompezula: the options in " << archivo_.string() << " could not be read (" << motivo
            << "); starting slow, easy, windowed and in Spanish\n";
  return kOpcionesIniciales;
}

void ArchivoDeOpciones::Guardar(const ValoresOpciones& valores) {
  if (conservar_) {
    if (!avisado_)
      std::cerr << "Trompezula: " << archivo_.string()
                << " is kept as it was, since it could not be read; the options of this run are not saved\n";
    avisado_ = true;
    return;
  }
  if (const std::error_code error = ReemplazarArchivo(archivo_, EscribirValores(valores)))
    std::cerr << "Trompezula: the options could not be saved to " << archivo_.string() << " (" << error.message()
              << ")\n";
}

}  // namespace trompezula
