// @file simulacion.h
// The game played without a screen: one mode started on a fresh match and stepped a frame at
// a time with what a script holds, read through the same controls as the game's window.
#pragma once

#include <cstdint>

#include "match/partido.h"
#include "platform/headless_host.h"
#include "sim/guion.h"

namespace trompezula {

class Simulacion {
 public:
  // A fresh match from generator seed `semilla`, with `modo` started.
  Simulacion(Modo modo, std::uint32_t semilla, const OpcionesDeJuego& opciones);

  // Whether the mode is still running.
  bool EnCurso() const { return EnJuego(partido_); }
  // One frame with `entrada` held.
  Eventos Frame(const Instantanea& entrada);

  const Partido& PartidoActual() const { return partido_; }

 private:
  HeadlessHost teclado_;  // the keys and joystick that the script holds
  Partido partido_;
};

}  // namespace trompezula
