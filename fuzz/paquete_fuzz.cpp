// A packet from the other side of an online match given any bytes: it decodes to one packet
// or to nothing, never a crash or undefined behaviour; a packet that decodes, encoded again,
// gives the same bytes; and a session fed it stays sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "net/protocolo.h"
#include "net/sesion.h"

using namespace trompezula;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto paquete = Decodificar(bytes);
  if (!paquete) return 0;
  const Bytes otra_vez = Codificar(*paquete);
  if (otra_vez.largo != size || !std::equal(bytes.begin(), bytes.end(), otra_vez.datos.begin())) std::abort();
  SesionEnLinea sesion({false, 1, {}, 1}, [](const Paquete&, bool) {});
  for (int tick = 0; tick < 4; ++tick) {
    sesion.Recibir(*paquete);
    sesion.Avanzar({.izquierda = true});
  }
  return 0;
}
