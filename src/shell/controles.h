// @file controles.h
// Who drives each boxer in each mode, and the keys and joystick a person drives it with.
#pragma once

#include "match/mandos.h"
#include "match/partido.h"
#include "platform/virtual_key_codes.h"

namespace trompezula {

class Host;

// One key for each command.
struct JuegoDeTeclas {
  int arriba, abajo, izquierda, derecha, golpe_arriba, golpe_abajo;
};

inline constexpr JuegoDeTeclas kTeclasUnJugador{vk::kUp, vk::kDown, vk::kLeft, vk::kRight, 'Q', 'W'};
inline constexpr JuegoDeTeclas kTeclasDosJugadoresIzquierda{'W', 'S', 'A', 'D', 'N', 'M'};
inline constexpr JuegoDeTeclas kTeclasDosJugadoresDerecha{vk::kNumpad8, vk::kNumpad5, vk::kNumpad4,
                                                          vk::kNumpad6, vk::kF11,     vk::kF12};

// A person's controls: a key set, perhaps a second one, and perhaps a joystick (0 the first
// plugged in, 1 the second). No key set: the computer drives.
struct Control {
  const JuegoDeTeclas* teclas = nullptr;
  const JuegoDeTeclas* otras_teclas = nullptr;
  int joystick = kSinJoystick;
  static constexpr int kSinJoystick = -1;
};

// The controls of the left (`izquierdo`) or the right boxer in `modo`.
Control ControlDe(Modo modo, bool izquierdo);
// The controls of this machine's player in an online match: the two-player keys of their side,
// the arrows with Q and W, or the first gamepad.
Control ControlEnLinea(bool izquierdo);

// What `control` holds now; nothing while the window is not the active one.
Mandos LeerMandos(Host& host, const Control& control);

// A joystick axis reading (-32768..32767) scaled to -range..range with the dead zone (per cent
// of the travel) applied.
int EscalarEje(int crudo, int rango, int zona_muerta);

}  // namespace trompezula
