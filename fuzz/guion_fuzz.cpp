// The simulator's input script given any bytes: it is read, or refused at a line the text has,
// never a crash or undefined behaviour. A script that is read, written back line by line, reads
// the same again, and holds each line's snapshot from its frame until the next line's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sim/guion.h"

using namespace trompezula;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Escrito(const Guion& guion) {
  std::string texto;
  for (const PasoDeGuion& paso : guion.pasos) {
    texto += std::to_string(paso.frame);
    for (std::size_t tecla = 0; tecla < paso.estado.teclas.size(); ++tecla)
      if (paso.estado.teclas.test(tecla)) texto += ' ' + std::to_string(tecla);
    texto += " jx=" + std::to_string(paso.estado.eje_x);
    texto += " jy=" + std::to_string(paso.estado.eje_y);
    for (int boton = 1; boton <= 32; ++boton)
      if (paso.estado.botones >> (boton - 1) & 1u) texto += " jb=" + std::to_string(boton);
    texto += '\n';
  }
  return texto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  const auto leido = LeerGuion(texto);
  if (const auto* error = std::get_if<ErrorDeGuion>(&leido)) {
    const auto lineas = static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')) + 1;
    Check(error->linea >= 1 && error->linea <= lineas && !error->motivo.empty());
    return 0;
  }
  const Guion& guion = std::get<Guion>(leido);
  for (std::size_t i = 0; i < guion.pasos.size(); ++i) {
    const PasoDeGuion& paso = guion.pasos[i];
    Check(paso.frame >= 1 && !paso.estado.teclas.test(0));
    Check(guion.En(paso.frame) == paso.estado);
    Check(guion.En(paso.frame - 1) == (i == 0 ? Instantanea{} : guion.pasos[i - 1].estado));
  }
  const auto releido = LeerGuion(Escrito(guion));
  const auto* otra = std::get_if<Guion>(&releido);
  Check(otra && otra->pasos.size() == guion.pasos.size());
  for (std::size_t i = 0; i < guion.pasos.size(); ++i)
    Check(otra->pasos[i].frame == guion.pasos[i].frame && otra->pasos[i].estado == guion.pasos[i].estado);
  return 0;
}
