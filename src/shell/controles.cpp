#include "shell/controles.h"

#include <cstdlib>

#include "platform/host.h"

namespace trompezula {

namespace {

// The joystick counts once it is half-way out; buttons 1 and 2 are the upper and lower glove.
constexpr int kZonaMuerta = 50;
constexpr int kRango = 1000;

Mandos DelTeclado(Host& host, const JuegoDeTeclas& t) {
  return {host.KeyDown(t.arriba),       host.KeyDown(t.abajo),          host.KeyDown(t.izquierda),
          host.KeyDown(t.derecha),      host.KeyDown(t.golpe_arriba),   host.KeyDown(t.golpe_abajo)};
}

Mandos DelJoystick(const JoystickReading& stick) {
  if (!stick.attached) return {};
  const int x = EscalarEje(stick.x, kRango, kZonaMuerta);
  const int y = EscalarEje(stick.y, kRango, kZonaMuerta);
  // A gamepad's d-pad steers as well as the stick.
  return {y < 0 || stick.hat_up,        y > 0 || stick.hat_down,        x < 0 || stick.hat_left,
          x > 0 || stick.hat_right,     (stick.buttons & 1u) != 0,      (stick.buttons & 2u) != 0};
}

Mandos Juntos(const Mandos& a, const Mandos& b) {
  return {a.arriba || b.arriba,       a.abajo || b.abajo,           a.izquierda || b.izquierda,
          a.derecha || b.derecha,     a.golpe_arriba || b.golpe_arriba, a.golpe_abajo || b.golpe_abajo};
}

}  // namespace

Control ControlDe(Modo modo, bool izquierdo) {
  switch (modo) {
    case Modo::UnJugador:
      return izquierdo ? Control{&kTeclasUnJugador} : Control{};
    case Modo::DosJugadores:
      // The first joystick drives the right boxer as well as the keypad; a second one, when
      // plugged in, the left boxer as well as its keys.
      return izquierdo ? Control{&kTeclasDosJugadoresIzquierda, nullptr, 1}
                       : Control{&kTeclasDosJugadoresDerecha, nullptr, 0};
    case Modo::Demo:
    case Modo::Ninguno:
      break;
  }
  return {};
}

Control ControlEnLinea(bool izquierdo) {
  return {izquierdo ? &kTeclasDosJugadoresIzquierda : &kTeclasDosJugadoresDerecha, &kTeclasUnJugador, 0};
}

Mandos LeerMandos(Host& host, const Control& control) {
  if (!control.teclas || !host.WindowActive()) return {};
  Mandos mandos = DelTeclado(host, *control.teclas);
  if (control.otras_teclas) mandos = Juntos(mandos, DelTeclado(host, *control.otras_teclas));
  if (control.joystick != Control::kSinJoystick) mandos = Juntos(mandos, DelJoystick(host.Joystick(control.joystick)));
  return mandos;
}

int EscalarEje(int crudo, int rango, int zona_muerta) {
  // Centre to end stop is 32767 (32768 below); inside the dead zone the axis reads 0, beyond it
  // the value grows linearly to `rango` at the end stop.
  const long long recorrido = crudo < 0 ? 32768 : 32767;
  const long long magnitud = std::llabs(static_cast<long long>(crudo));
  const long long muerta = recorrido * zona_muerta / 100;
  if (magnitud <= muerta || recorrido == muerta) return 0;
  const long long escalado = (magnitud - muerta) * rango / (recorrido - muerta);
  return static_cast<int>(crudo < 0 ? -escalado : escalado);
}

}  // namespace trompezula
