#include "opciones_archivo.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "main.h"
#include "opciones.h"
#include "opciones_texto.h"
#include "reemplazar_archivo.h"

namespace {

const std::filesystem::path kArchivo = "OPC";

void GuardarValores(const ValoresOpciones& valores) {
  if (const std::error_code error = ReemplazarArchivo(kArchivo, EscribirValores(valores)))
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

ValoresOpciones ValoresDelArchivo() {
  std::error_code error;
  const std::filesystem::file_status estado = std::filesystem::status(kArchivo, error);
  if (estado.type() == std::filesystem::file_type::not_found) {
    // A first run: the file exists from now on, even if the game is stopped before it closes.
    GuardarValores(kOpcionesIniciales);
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
  const std::optional<std::string> texto = LeerTexto(kArchivo);
  if (!texto) {
    AvisarSinLeer(errno != 0 ? std::generic_category().message(errno) : "read error");
    return kOpcionesIniciales;
  }
  return LeerValores(*texto);
}

}  // namespace

void LeerOpciones() {
  const ValoresOpciones valores = ValoresDelArchivo();
  velocidad = valores[0];
  dificultad = valores[1];
  pantalla_completa = valores[2] == 1;
  idioma = valores[3];
}

void GuardarOpciones(const TForm1& form) {
  GuardarValores({velocidad, dificultad, form.PantallaCompleta1.Checked ? 1 : 0, form.Espaol1.Checked ? 1 : 0});
}
