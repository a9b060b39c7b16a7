/*
 * Runs one side of an online match in real time. It opens the session, then loops, serving the
 * network and, while in play, ticking once every sixtieth of a second with the script's input for
 * the next frame to be sent. Confirmed frames come back through al_confirmar, which writes their
 * trace rows and counts them toward the --frames limit.
 */
#include "sim/par_en_red.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>

#include "net/partida_en_linea.h"
#include "platform/headless_host.h"
#include "shell/controles.h"
#include "sim/traza.h"

namespace trompezula {

namespace {

constexpr double kMsPorFrame = 1000.0 / 60;
// How long the last packets may take to leave before the program ends.
constexpr std::uint32_t kDespedidaMs = 1000;

}  // namespace

int JugarEnRed(const Argumentos& args, const Guion& guion, std::ostream* traza, std::ostream& errores,
               std::string_view programa) {
  PartidaEnLinea::Ajustes ajustes;
  ajustes.anfitrion = args.red->anfitrion;
  ajustes.destino = args.red->destino;
  ajustes.semilla = args.semilla;
  ajustes.opciones = args.opciones;
  std::string error;
  const std::unique_ptr<PartidaEnLinea> partida = PartidaEnLinea::Abrir(ajustes, error);
  if (!partida) {
    errores << programa << error << '\n';
    return 1;
  }
  // With no --frames, the limit is UINT64_MAX, which the count never reaches.
  const std::uint64_t limite = args.frames.value_or(UINT64_MAX);
  std::uint64_t confirmados = 0;
  partida->al_confirmar = [&](std::uint32_t frame, const Partido& p, const Eventos& e, std::uint8_t, std::uint8_t) {
    // Frames confirmed past the limit are dropped, so the trace ends exactly at it.
    if (frame > limite) return;
    confirmados = frame;
    if (traza) *traza << FilaDeTraza(frame, p, e) << '\n';
  };

  HeadlessHost teclado;  // what the script holds, read through the game's own controls
  const Control control = ControlDe(Modo::DosJugadores, ajustes.anfitrion);
  const auto inicio = std::chrono::steady_clock::now();
  const auto ahora_ms = [&inicio] {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count());
  };
  double siguiente_tick = 0;
  while (partida->FaseActual() != PartidaEnLinea::Fase::Terminada && confirmados < limite) {
    const auto ahora = static_cast<double>(ahora_ms());
    // The network wait lasts until the next tick is due, clamped to 0..5 ms.
    const auto espera = static_cast<std::uint32_t>(std::clamp(siguiente_tick - ahora, 0.0, 5.0));
    partida->Atender(espera, ahora_ms());
    if (partida->FaseActual() != PartidaEnLinea::Fase::Jugando) {
      // While not in play, the tick clock follows now, so play starts without a burst of catch-up
      // ticks.
      siguiente_tick = static_cast<double>(ahora_ms());
      continue;
    }
    if (static_cast<double>(ahora_ms()) < siguiente_tick) continue;
    const Instantanea mano = guion.En(partida->FrameDelProximoMando());
    teclado.keys = mano.teclas;
    teclado.joystick = JoystickReading{.attached = true, .x = mano.eje_x, .y = mano.eje_y, .buttons = mano.botones};
    partida->Tick(LeerMandos(teclado, control));
    // Each tick is set a fixed step after the one before rather than after now, so late ticks
    // catch up and the rate averages sixty a second.
    siguiente_tick += kMsPorFrame;
  }
  // A reason given once the limit is reached is not treated as a failure.
  if (!partida->Motivo().empty() && confirmados < limite) {
    errores << programa << partida->Motivo() << '\n';
    return 1;
  }
  partida->Cerrar(kDespedidaMs);
  return 0;
}

}  // namespace trompezula
