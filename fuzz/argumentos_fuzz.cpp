// The simulator's command line given any bytes, split into arguments at each NUL as a program's
// arguments are: it is read, or refused with a reason, never a crash or undefined behaviour. A
// command line that is read, written back in full, reads the same again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "sim/argumentos.h"

using namespace trompezula;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string> Escrita(const Argumentos& a) {
  const char* modo = a.modo == Modo::UnJugador ? "one" : a.modo == Modo::DosJugadores ? "two" : "demo";
  std::vector<std::string> linea = {modo, "--seed", std::to_string(a.semilla), "--speed",
                                    std::to_string(a.opciones.velocidad), "--difficulty",
                                    std::to_string(a.opciones.dificultad)};
  const auto poner = [&linea](const char* opcion, const std::string& valor) {
    linea.emplace_back(opcion);
    linea.push_back(valor);
  };
  if (a.frames) poner("--frames", std::to_string(*a.frames));
  if (!a.guion.empty()) poner("--input", a.guion);
  if (!a.traza.empty()) poner("--trace", a.traza);
  for (const Foto& foto : a.fotos) poner("--shot", std::to_string(foto.frame) + ':' + foto.archivo);
  return linea;
}

std::variant<Argumentos, ErrorDeUso> Leer(const std::vector<std::string>& linea) {
  const std::vector<std::string_view> vistas(linea.begin(), linea.end());
  return LeerArgumentos(vistas);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> linea;
  std::string_view resto(reinterpret_cast<const char*>(data), size);
  while (!resto.empty()) {
    const std::size_t fin = std::min(resto.find('\0'), resto.size());
    linea.emplace_back(resto.substr(0, fin));
    resto.remove_prefix(std::min(fin + 1, resto.size()));
  }
  const auto leidos = Leer(linea);
  if (const auto* error = std::get_if<ErrorDeUso>(&leidos)) {
    Check(!error->motivo.empty());
    return 0;
  }
  const Argumentos& a = std::get<Argumentos>(leidos);
  const auto releidos = Leer(Escrita(a));
  const auto* b = std::get_if<Argumentos>(&releidos);
  Check(b && b->modo == a.modo && b->frames == a.frames && b->semilla == a.semilla &&
        b->opciones == a.opciones && b->guion == a.guion &&
        b->traza == a.traza && b->fotos.size() == a.fotos.size());
  for (std::size_t i = 0; i < a.fotos.size(); ++i)
    Check(b->fotos[i].frame == a.fotos[i].frame && b->fotos[i].archivo == a.fotos[i].archivo);
  return 0;
}
