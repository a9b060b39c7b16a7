/*
 * Builds the trace's CSV lines. Fila joins fields with commas and writes numbers with to_chars,
 * and Boxeador appends one boxer's fields to it. The header lists the same fields with a j_ or e_
 * prefix, so the header and the rows stay in step only while kCamposDeBoxeador and Boxeador keep
 * the same order.
 */
#include "sim/traza.h"

#include <array>
#include <charconv>
#include <string_view>

#include "match/partido.h"
#include "sim/decimal_corto.h"
#include "presentation/pictures.h"

namespace trompezula {

namespace {

// These 21 names follow Boxeador's fields one for one, so a field added to one must go in the
// other at the same place.
constexpr std::array<std::string_view, 21> kCamposDeBoxeador = {"x",      "y",    "or", "ps", "pc", "pp",  "sp",
                                                                "ga",     "gb",   "ac", "ra", "rb", "ret", "salud",
                                                                "fuerza", "bloq", "ia", "px", "py", "sx",  "sy"};

class Fila {
 public:
  // to_chars with no format writes the shortest text that reads back to the value, and 32 chars
  // hold that for any integer or double.
  template <class Numero>
  void Campo(Numero valor) {
    std::array<char, 32> texto{};
    const auto [fin, error] = std::to_chars(texto.data(), texto.data() + texto.size(), valor);
    Campo(std::string_view(texto.data(), static_cast<std::size_t>(fin - texto.data())));
  }
#ifdef __EMSCRIPTEN__
  // emscripten's C++ library cannot write a double with to_chars.
  void Campo(double valor) { Campo(std::string_view(DecimalCorto(valor))); }
#endif
  // bool and char have their own overloads so they are not written as numbers: true as "1", and
  // 'D' as D.
  void Campo(bool valor) { Campo(std::string_view(valor ? "1" : "0")); }
  void Campo(char valor) { Campo(std::string_view(&valor, 1)); }
  void Campo(std::string_view valor) {
    // A comma goes before every field except the first.
    if (!primero_) texto_ += ',';
    primero_ = false;
    texto_ += valor;
  }
  // Can be called only on an rvalue, as std::move(fila).Texto(), because it moves the text out.
  std::string Texto() && { return std::move(texto_); }

 private:
  std::string texto_;
  bool primero_ = true;
};

void Boxeador(Fila& fila, const TBoxeador& b) {
  fila.Campo(b.X);
  fila.Campo(b.Y);
  fila.Campo(b.orientacion);
  fila.Campo(b.PatternStart);
  fila.Campo(b.PatternCount);
  fila.Campo(b.PatternPos);
  fila.Campo(b.PatternSpeed);
  fila.Campo(b.golpe_arriba);
  fila.Campo(b.golpe_abajo);
  fila.Campo(b.acierto);
  fila.Campo(b.recibe_arriba);
  fila.Campo(b.recibe_abajo);
  fila.Campo(b.retroceso);
  fila.Campo(b.salud);
  fila.Campo(b.fuerza);
  fila.Campo(b.bloqueos);
  fila.Campo(b.estado_ia);
  fila.Campo(b.pasos_x);
  fila.Campo(b.pasos_y);
  fila.Campo(b.sentido_x);
  fila.Campo(b.sentido_y);
}

}  // namespace

std::string CabeceraDeTraza() {
  Fila fila;
  fila.Campo(std::string_view("frame"));
  fila.Campo(std::string_view("tiempo"));
  fila.Campo(std::string_view("minutos"));
  // The jugador's fields come first with "j_" (j_x … j_sy), then the enemigo's with "e_", in the
  // same order that FilaDeTraza writes them.
  for (const std::string_view prefijo : {"j_", "e_"})
    for (const std::string_view campo : kCamposDeBoxeador) {
      std::string nombre(prefijo);
      nombre += campo;
      fila.Campo(std::string_view(nombre));
    }
  fila.Campo(std::string_view("sounds"));
  return std::move(fila).Texto();
}

std::string FilaDeTraza(std::uint64_t frame, const Partido& partido, const Eventos& eventos) {
  Fila fila;
  fila.Campo(frame);
  fila.Campo(partido.tiempo);
  fila.Campo(partido.minutos);
  Boxeador(fila, partido.jugador);
  Boxeador(fila, partido.enemigo);
  std::string sonidos;
  const auto sonar = [&sonidos](std::string_view nombre) {
    if (!sonidos.empty()) sonidos += '+';
    sonidos += nombre;
  };
  // Two punches landed plus the bell give golpe+golpe+timbre, and a frame with no events leaves
  // the field empty.
  for (std::uint32_t i = 0; i < eventos.golpes; ++i) sonar(kWaveDesigns[kSonidoGolpe].name);
  if (eventos.timbre) sonar(kWaveDesigns[kSonidoTimbre].name);
  fila.Campo(std::string_view(sonidos));
  return std::move(fila).Texto();
}

}  // namespace trompezula
