#include "shell/opciones_texto.h"

#include <charconv>
#include <optional>

namespace trompezula {

namespace {

constexpr char kFinDeTexto = 26;   // the old end-of-file mark of text files
constexpr std::size_t kLargoMaximo = 32;
constexpr std::string_view kMarcaDeOrden = "\xEF\xBB\xBF";  // UTF-8's byte-order mark

bool EsBlanco(char c) { return static_cast<unsigned char>(c) <= 32; }

std::optional<std::int32_t> ComoEntero(std::string_view cifras) {
  // A plus sign is accepted as the minus sign is, but only one sign of either kind.
  if (cifras.starts_with('+') && !cifras.substr(1).starts_with('-')) cifras.remove_prefix(1);
  std::int32_t valor = 0;
  const char* const fin = cifras.data() + cifras.size();
  const auto [resto, error] = std::from_chars(cifras.data(), fin, valor);
  if (error != std::errc{} || resto != fin) return std::nullopt;
  return valor;
}

}  // namespace

ValoresOpciones LeerValores(std::string_view texto) {
  if (texto.starts_with(kMarcaDeOrden)) texto.remove_prefix(kMarcaDeOrden.size());
  texto = texto.substr(0, texto.find(kFinDeTexto));
  ValoresOpciones valores{};
  std::size_t pos = 0;
  for (std::size_t linea = 0; linea < valores.size(); ++linea) {
    while (pos < texto.size() && EsBlanco(texto[pos])) ++pos;
    if (pos == texto.size()) break;  // this value and the ones after it read as 0

    std::size_t fin = pos;
    while (fin < texto.size() && fin - pos < kLargoMaximo && !EsBlanco(texto[fin])) ++fin;
    valores[linea] = ComoEntero(texto.substr(pos, fin - pos)).value_or(kOpcionesIniciales[linea]);

    const std::size_t cr = texto.find('\r', fin);
    pos = cr == std::string_view::npos ? texto.size() : cr + 1;
    if (pos < texto.size() && texto[pos] == '\n') ++pos;
  }
  return valores;
}

std::string EscribirValores(const ValoresOpciones& valores) {
  std::string texto;
  for (const std::int32_t valor : valores) {
    texto += std::to_string(valor);
    texto += "\r\n";
  }
  return texto;
}

}  // namespace trompezula
