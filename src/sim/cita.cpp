/*
 * Quotes outside text for an error line, copying printable ASCII as is and escaping every other
 * byte, so the quote stays short and a terminal acts on none of it.
 */
#include "sim/cita.h"

namespace trompezula {

std::string Citado(std::string_view texto, std::size_t largo) {
  constexpr char kCifras[] = "0123456789abcdef";
  std::string cita = "'";
  for (const char c : texto.substr(0, largo)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      cita += "\\\\";
    } else if (byte >= ' ' && byte <= '~') {
      cita += c;
    } else {
      cita += "\\x";
      cita += kCifras[byte >> 4];
      cita += kCifras[byte & 15];
    }
  }
  cita += '\'';
  // Only the quoted bytes are cut: a 70-byte text with the default length keeps 60 bytes and then
  // gains "...".
  if (texto.size() > largo) cita += "...";
  return cita;
}

}  // namespace trompezula
