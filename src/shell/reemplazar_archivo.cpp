#include "shell/reemplazar_archivo.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <random>
#include <string>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace trompezula {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCifrasDelNombre = 8;
constexpr auto kAbandonado = std::chrono::minutes(1);

// The few calls of the system that bring a new file's content to the disk.
#if defined(_WIN32)
int Crear(const fs::path& archivo) {
  return _wopen(archivo.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int Escribir(int fd, std::string_view datos) { return _write(fd, datos.data(), static_cast<unsigned>(datos.size())); }
int AlDisco(int fd) { return _commit(fd); }
int Cerrar(int fd) { return _close(fd); }
// Windows has no way to flush a folder on its own.
void CarpetaAlDisco(const fs::path&) {}
#else
int Crear(const fs::path& archivo) { return open(archivo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
ssize_t Escribir(int fd, std::string_view datos) { return write(fd, datos.data(), datos.size()); }
int AlDisco(int fd) { return fsync(fd); }
int Cerrar(int fd) { return close(fd); }
// Makes the rename itself survive a power cut. The new file is in place whatever this gives:
// a folder that cannot be flushed (some file systems refuse) is no reason to report a failure.
void CarpetaAlDisco(const fs::path& carpeta) {
  const int fd = open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}
#endif

// A name beside `destino` that no other running copy of the game picks at the same moment.
fs::path NombreProvisional(const fs::path& destino) {
  constexpr char kCifras[] = "0123456789abcdef";
  std::random_device azar;
  std::string cifras;
  for (unsigned resto = azar(); cifras.size() < kCifrasDelNombre; resto >>= 4) cifras += kCifras[resto & 15U];
  fs::path nombre = destino.filename();
  nombre += "." + cifras + ".tmp";
  return destino.parent_path() / nombre;
}

// "OPC.3fa9c0d2.tmp" beside "OPC": the name, a dot, one to eight hexadecimal digits, ".tmp".
bool EsProvisionalDe(const fs::path& nombre, const fs::path& de) {
  if (nombre.extension() != ".tmp" || nombre.stem().stem() != de) return false;
  const fs::path::string_type cifras = nombre.stem().extension().native();  // ".3fa9c0d2"
  return cifras.size() > 1 && cifras.size() <= 1 + kCifrasDelNombre &&
         std::all_of(cifras.begin() + 1, cifras.end(),
                     [](auto c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::error_code UltimoError() {
  const int numero = errno;
  return numero != 0 ? std::error_code(numero, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

// Writes all of `contenido` and waits until it is on the disk.
std::error_code EscribirAlDisco(int fd, std::string_view contenido) {
  while (!contenido.empty()) {
    errno = 0;
    const auto escritos = Escribir(fd, contenido);
    if (escritos < 0 && errno == EINTR) continue;
    if (escritos <= 0) return UltimoError();
    contenido.remove_prefix(static_cast<std::size_t>(escritos));
  }
  return AlDisco(fd) == 0 ? std::error_code() : UltimoError();
}

}  // namespace

std::error_code ReemplazarArchivo(const fs::path& destino, std::string_view contenido) {
  const fs::path provisional = NombreProvisional(destino);
  errno = 0;
  const int fd = Crear(provisional);
  if (fd < 0) return UltimoError();

  // The new file takes the old one's permission bits before it holds anything.
  std::error_code error;
  std::error_code sin_anterior;
  const fs::file_status anterior = fs::status(destino, sin_anterior);
  if (!sin_anterior && fs::exists(anterior)) fs::permissions(provisional, anterior.permissions(), error);
  if (!error) error = EscribirAlDisco(fd, contenido);
  if (Cerrar(fd) != 0 && !error) error = UltimoError();
  if (!error) fs::rename(provisional, destino, error);
  if (error) {
    std::error_code ignorado;
    fs::remove(provisional, ignorado);
    return error;
  }
  CarpetaAlDisco(destino.parent_path());
  return {};
}

void EliminarProvisionalesAbandonados(const fs::path& destino) {
  const fs::path carpeta = destino.parent_path().empty() ? fs::path(".") : destino.parent_path();
  const auto ahora = fs::file_time_type::clock::now();
  std::error_code error;
  for (fs::directory_iterator it(carpeta, error), fin; !error && it != fin; it.increment(error)) {
    std::error_code ignorado;
    if (!EsProvisionalDe(it->path().filename(), destino.filename()) ||
        it->symlink_status(ignorado).type() != fs::file_type::regular)
      continue;
    const auto escrito = fs::last_write_time(it->path(), ignorado);
    if (!ignorado && ahora - escrito >= kAbandonado) fs::remove(it->path(), ignorado);
  }
}

}  // namespace trompezula
