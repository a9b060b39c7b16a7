/*
 * Writes a match as the simulator's input script. The constructor builds the header from mode,
 * seed, speed and difficulty. Frame numbers frames by counting its calls, so it must be called
 * once per frame, in order, and adds a line only on a change. Texto joins the header, an optional
 * note and the lines.
 */
#include "shell/grabacion.h"

#include "shell/controles.h"

namespace trompezula {

namespace {

// The keys of `teclas` that hold `mandos`, as script tokens.
void Teclas(std::string& linea, const JuegoDeTeclas& teclas, const Mandos& m) {
  const std::pair<bool, int> pares[] = {{m.arriba, teclas.arriba},           {m.abajo, teclas.abajo},
                                        {m.izquierda, teclas.izquierda},     {m.derecha, teclas.derecha},
                                        {m.golpe_arriba, teclas.golpe_arriba}, {m.golpe_abajo, teclas.golpe_abajo}};
  // Key codes are written in decimal; in two-player mode, a left boxer holding up and lower punch
  // adds " 87 77".
  for (const auto& [pulsada, tecla] : pares)
    if (pulsada) linea += ' ' + std::to_string(tecla);
}

const char* NombreDeModo(Modo modo) {
  switch (modo) {
    case Modo::UnJugador: return "one";
    case Modo::DosJugadores: return "two";
    case Modo::Demo:
    case Modo::Ninguno: break;
  }
  return "demo";
}

}  // namespace

Grabacion::Grabacion(Modo modo, std::uint32_t semilla, const OpcionesDeJuego& opciones) : modo_(modo) {
  cabecera_ = std::string("# args: ") + NombreDeModo(modo) + " --seed " + std::to_string(semilla) + " --speed " +
              std::to_string(opciones.velocidad) + " --difficulty " + std::to_string(opciones.dificultad) + '\n';
}

void Grabacion::Frame(const Mandos& izquierdo, const Mandos& derecho) {
  ++frame_;
  // Frame 1 is always written, even with nothing held. For example, frames 1 to 3 unchanged and a
  // press on frame 4 give the lines "1" and "4 …".
  if (frame_ > 1 && izquierdo == izquierdo_ && derecho == derecho_) return;
  izquierdo_ = izquierdo;
  derecho_ = derecho;
  std::string linea = std::to_string(frame_);
  // Each side's keys as the simulator reads them for this mode.
  if (const Control c = ControlDe(modo_, true); c.teclas) Teclas(linea, *c.teclas, izquierdo);
  if (const Control c = ControlDe(modo_, false); c.teclas) Teclas(linea, *c.teclas, derecho);
  lineas_ += linea + '\n';
}

std::string Grabacion::Texto(const std::string& nota) const {
  return cabecera_ + (nota.empty() ? "" : "# " + nota + '\n') + lineas_;
}

}  // namespace trompezula
