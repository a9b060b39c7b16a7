/*
 * Parses the input script one line at a time into steps with strictly increasing frames, each one
 * an Instantanea built token by token. LeerGuion stops at the first bad line and returns its
 * number and a reason that quotes the bad word. En then finds the step in force for a frame by
 * binary search, which relies on the order that LeerGuion enforces.
 */
#include "sim/guion.h"

#include <algorithm>
#include <optional>

#include "sim/cita.h"
#include "sim/entero.h"

namespace trompezula {

namespace {

// '\n' is left out because lines are split on it first, so the '\r' of a CRLF line end counts as
// trailing space.
constexpr std::string_view kEspacios = " \t\r\v\f";

// The next word of `resto`, taken off its front; empty when none is left.
std::string_view SiguientePalabra(std::string_view& resto) {
  const std::size_t inicio = resto.find_first_not_of(kEspacios);
  if (inicio == std::string_view::npos) {
    resto = {};
    return {};
  }
  resto.remove_prefix(inicio);
  // find_first_of gives npos when the word runs to the end, and min turns that into the word's
  // full length.
  const std::size_t fin = std::min(resto.find_first_of(kEspacios), resto.size());
  const std::string_view palabra = resto.substr(0, fin);
  resto.remove_prefix(fin);
  return palabra;
}

template <class T>
std::optional<T> EnRango(std::string_view texto, T menor, T mayor) {
  // Both bounds are inclusive, and text that LeerEntero rejects gives nothing too.
  const auto valor = LeerEntero<T>(texto);
  if (!valor || *valor < menor || *valor > mayor) return std::nullopt;
  return valor;
}

std::string Explicado(std::string_view que, std::string_view palabra) {
  std::string motivo(que);
  motivo += ": ";
  motivo += Citado(palabra);
  return motivo;
}

// Applies one token to `estado`; what is wrong with it, or nothing.
std::optional<std::string> Aplicar(std::string_view palabra, Instantanea& estado, bool& con_x, bool& con_y) {
  // Each axis may be named once per line, which con_x and con_y track across the line's tokens,
  // while a repeated key or button just sets its bit again.
  const auto eje = [&](bool& visto, std::int32_t& valor) -> std::optional<std::string> {
    if (visto) return Explicado("axis given twice", palabra);
    // substr(3) drops the "jx=" or "jy=" prefix, and a bare "jx=" leaves empty text, which
    // LeerEntero rejects.
    const auto leido = EnRango<std::int32_t>(palabra.substr(3), -32768, 32767);
    if (!leido) return Explicado("axis value must be -32768..32767", palabra);
    visto = true;
    valor = *leido;
    return std::nullopt;
  };
  if (palabra.starts_with("jx=")) return eje(con_x, estado.eje_x);
  if (palabra.starts_with("jy=")) return eje(con_y, estado.eje_y);
  if (palabra.starts_with("jb=")) {
    const auto boton = EnRango<int>(palabra.substr(3), 1, 32);
    if (!boton) return Explicado("joystick button must be 1..32", palabra);
    // Button K sets bit K-1: jb=1 sets bit 0 and jb=32 sets bit 31, the top bit of the mask.
    estado.botones |= 1u << (*boton - 1);
    return std::nullopt;
  }
  const auto tecla = EnRango<int>(palabra, 1, 255);
  if (!tecla) return Explicado("not a key code 1..255, jx=, jy= or jb=", palabra);
  estado.teclas.set(static_cast<std::size_t>(*tecla));
  return std::nullopt;
}

}  // namespace

Instantanea Guion::En(std::uint64_t frame) const {
  const auto despues = std::upper_bound(pasos.begin(), pasos.end(), frame,
                                        [](std::uint64_t f, const PasoDeGuion& paso) { return f < paso.frame; });
  // upper_bound finds the first step after `frame`, and the step before it is in force. With steps
  // at 5 and 10, frame 7 gives step 5, frame 10 gives step 10, and frame 3 gives an empty
  // Instantanea.
  return despues == pasos.begin() ? Instantanea{} : std::prev(despues)->estado;
}

std::variant<Guion, ErrorDeGuion> LeerGuion(std::string_view texto) {
  Guion guion;
  std::size_t numero = 0;
  while (!texto.empty()) {
    ++numero;
    const std::size_t fin_de_linea = std::min(texto.find('\n'), texto.size());
    std::string_view resto = texto.substr(0, fin_de_linea);
    // Drops the line and its '\n', and the min stops a last line that has no '\n' from running
    // past the end.
    texto.remove_prefix(std::min(fin_de_linea + 1, texto.size()));
    // With no '#', find gives npos and the whole line is kept.
    resto = resto.substr(0, resto.find('#'));

    const std::string_view primera = SiguientePalabra(resto);
    if (primera.empty()) continue;
    const auto frame = LeerEntero<std::uint64_t>(primera);
    if (!frame || *frame == 0) return ErrorDeGuion{numero, Explicado("frame must be a number from 1 on", primera)};
    // Frames must rise strictly so that En's binary search holds, which makes a repeated frame an
    // error.
    if (!guion.pasos.empty() && *frame <= guion.pasos.back().frame)
      return ErrorDeGuion{numero, Explicado("frame must be greater than the line before's", primera)};

    PasoDeGuion paso{*frame, {}};
    bool con_x = false, con_y = false;
    for (std::string_view palabra = SiguientePalabra(resto); !palabra.empty(); palabra = SiguientePalabra(resto))
      if (auto error = Aplicar(palabra, paso.estado, con_x, con_y)) return ErrorDeGuion{numero, std::move(*error)};
    // A line with a frame and no tokens still adds a step, and that step releases everything held
    // before it.
    guion.pasos.push_back(std::move(paso));
  }
  return guion;
}

}  // namespace trompezula
