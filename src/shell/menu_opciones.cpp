// The speed and difficulty items of the "Opciones" menu. A choice takes effect at the next start
// of a mode: a match that runs keeps its boxers' speed and strength.
#include <array>
#include <cstdint>

#include "shell/ventana.h"

namespace trompezula {

namespace {

// Sets `opcion` to `valor` (1 to 3) and leaves the check mark on the group's `valor`-th item only.
void Elegir(std::int32_t& opcion, std::int32_t valor, const std::array<TMenuItem*, 3>& grupo) {
  opcion = valor;
  for (std::int32_t i = 0; i < 3; ++i) grupo[static_cast<std::size_t>(i)]->Checked = i + 1 == valor;
}

}  // namespace

void TForm1::Lenta1Click() { Elegir(opciones.velocidad, 1, {&Lenta1, &Media1, &Rpida1}); }
void TForm1::Media1Click() { Elegir(opciones.velocidad, 2, {&Lenta1, &Media1, &Rpida1}); }
void TForm1::Rpida1Click() { Elegir(opciones.velocidad, 3, {&Lenta1, &Media1, &Rpida1}); }

void TForm1::Fcil1Click() { Elegir(opciones.dificultad, 1, {&Fcil1, &Meda1, &Difcil1}); }
void TForm1::Meda1Click() { Elegir(opciones.dificultad, 2, {&Fcil1, &Meda1, &Difcil1}); }
void TForm1::Difcil1Click() { Elegir(opciones.dificultad, 3, {&Fcil1, &Meda1, &Difcil1}); }

}  // namespace trompezula
