// The two languages of the menu. Only these eighteen captions change; "Demo", "Calumbreta", the
// language submenu and its two items read the same in both.
#include <cstdlib>
#include <string_view>

#include "shell/ventana.h"

namespace trompezula {

namespace {

struct Titulo {
  TMenuItem TForm1::*item;
  const char* espanol;
  const char* ingles;
};

// In the order the captions are set. The Spanish set drops the keys from "Pausa (P)" and
// "Salir (ESC)" and the blank in "Red (!!!)"; "Velocity" and "Dificulty" are the game's own words.
constexpr Titulo kTitulos[] = {
    {&TForm1::Juego1, "Juego", "Game"},
    {&TForm1::Empezar1, "Empezar", "Start"},
    {&TForm1::N2Jugadores1, "2 Jugadores", "2 Players"},
    {&TForm1::Multiplayer1, "2 Jugadores Red(!!!)", "2 Players LAN"},
    {&TForm1::PausaP1, "Pausa", "Pause"},
    {&TForm1::Salir1, "Salir", "Exit"},
    {&TForm1::Opciones1, "Opciones", "Options"},
    {&TForm1::Velocidad1, "Velocidad", "Velocity"},
    {&TForm1::Lenta1, "Lenta", "Slow"},
    {&TForm1::Media1, "Media", "Medium"},
    {&TForm1::Rpida1, "Rápida", "Fast"},
    {&TForm1::Dificultad1, "Dificultad", "Dificulty"},
    {&TForm1::Fcil1, "Fácil", "Easy"},
    {&TForm1::Meda1, "Media", "Not so easy..."},
    {&TForm1::Difcil1, "Difícil", "Hard"},
    {&TForm1::PantallaCompleta1, "Pantalla Completa", "Fullscreen"},
    {&TForm1::Ayuda1, "Ayuda", "Help"},
    {&TForm1::Acercade1, "Acerca de...", "About..."},
};

void PonerTitulos(TForm1& form, const char* Titulo::*idioma) {
  for (const Titulo& titulo : kTitulos) (form.*titulo.item).Caption = titulo.*idioma;
}

}  // namespace

void TForm1::Espaol1Click() {
  Espaol1.Checked = true;
  English1.Checked = false;
  PonerTitulos(*this, &Titulo::espanol);
  PonerTitulo();
}

void TForm1::English1Click() {
  Espaol1.Checked = false;
  English1.Checked = true;
  PonerTitulos(*this, &Titulo::ingles);
  PonerTitulo();
}

std::int32_t IdiomaDelEntorno() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* valor = std::getenv(variable);
    if (valor && *valor) return std::string_view(valor).starts_with("en") ? 0 : 1;
  }
  return 1;
}

}  // namespace trompezula
