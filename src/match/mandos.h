// @file mandos.h
// One side's commands for one frame, as held: the keyboard, a joystick, a gamepad, a replay or
// the network all come down to these six.
#pragma once

#include "match/boxeador.h"

namespace trompezula {

struct Mandos {
  bool arriba = false;
  bool abajo = false;
  bool izquierda = false;
  bool derecha = false;
  bool golpe_arriba = false;  // the upper glove
  bool golpe_abajo = false;   // the lower glove
  bool operator==(const Mandos&) const = default;
};

// One frame of a person-driven boxer: its update, then every held command in a fixed order.
void Controlar(TBoxeador& boxeador, const Mandos& mandos, TBoxeador& oponente);

}  // namespace trompezula
