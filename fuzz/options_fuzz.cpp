// The options file reader given any bytes at all: it must give four values without a crash or
// undefined behaviour, and the values written back at close must read the same at the next start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/opciones_texto.h"

using namespace trompezula;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ValoresOpciones leidos = LeerValores(std::string_view(reinterpret_cast<const char*>(data), size));
  if (LeerValores(EscribirValores(leidos)) != leidos) std::abort();
  return 0;
}
