/*
 * Holds a Partido with the mode started at construction and steps it one frame at a time, feeding
 * both sides from the scripted input through the game's controls.
 */
#include "sim/simulacion.h"

#include "shell/controles.h"

namespace trompezula {

Simulacion::Simulacion(Modo modo, std::uint32_t semilla, const OpcionesDeJuego& opciones)
    : partido_(NuevoPartido(semilla)) {
  Empezar(partido_, modo, opciones);
}

Eventos Simulacion::Frame(const Instantanea& entrada) {
  teclado_.keys = entrada.teclas;
  teclado_.joystick =
      JoystickReading{.attached = true, .x = entrada.eje_x, .y = entrada.eje_y, .buttons = entrada.botones};
  // The same held keys are read through each side's control, so one script can drive both players.
  return Avanzar(partido_, LeerMandos(teclado_, ControlDe(partido_.modo, true)),
                 LeerMandos(teclado_, ControlDe(partido_.modo, false)));
}

}  // namespace trompezula
