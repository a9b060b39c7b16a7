// The step of a match: the order of everything one frame does, for each mode.
#include "match/partido.h"

#include "match/ia.h"

namespace trompezula {

namespace {

// One frame of the clock: 2 ticks, or the end of a game minute, which takes a frame of its own.
void AvanzarReloj(Partido& p) {
  if (p.tiempo >= kTicksPorMinuto) {
    p.tiempo = 0;
    p.minutos = static_cast<std::int32_t>(static_cast<std::uint32_t>(p.minutos) + 1u);
    return;
  }
  p.tiempo += 2;
}

void Terminar(Partido& p, Final final, bool a_la_izquierda) {
  p.final = final;
  p.final_a_la_izquierda = a_la_izquierda;
}

// A match of one or two players ends by knock-out, found before the decision even in the frame
// that would be decided, or at three minutes. The clock runs one more frame with a result on
// the panel; a draw shows none, and stops it.
bool ComprobarFinal(Partido& p) {
  const std::int32_t izquierda = p.jugador.salud;
  const std::int32_t derecha = p.enemigo.salud;
  if (izquierda <= 0 || derecha <= 0) {
    Terminar(p, Final::KO, izquierda <= 0);
    AvanzarReloj(p);
    return true;
  }
  if (p.minutos == 3) {
    if (izquierda == derecha) {
      Terminar(p, Final::Empate, false);
    } else {
      Terminar(p, Final::Decision, izquierda > derecha);
      AvanzarReloj(p);
    }
    return true;
  }
  return false;
}

void MostrarSaludes(Partido& p) {
  p.salud_mostrada_izquierda = p.jugador.salud;
  p.salud_mostrada_derecha = p.enemigo.salud;
}

// FNV-1a over a field's bytes; padding is never read.
class Acumulador {
 public:
  template <class T>
  void operator()(const T& campo) {
    const auto* byte = reinterpret_cast<const unsigned char*>(&campo);
    for (std::size_t i = 0; i < sizeof(T); ++i) valor_ = (valor_ ^ byte[i]) * 1099511628211ULL;
  }
  std::uint64_t Valor() const { return valor_; }

 private:
  std::uint64_t valor_ = 14695981039346656037ULL;
};

void Sumar(Acumulador& a, const TRect& r) {
  a(r.Left);
  a(r.Top);
  a(r.Right);
  a(r.Bottom);
}

void Sumar(Acumulador& a, const TBoxeador& b) {
  a(b.X);
  a(b.Y);
  a(b.orientacion);
  a(b.golpe_abajo);
  a(b.golpe_arriba);
  a(b.recibe_abajo);
  a(b.recibe_arriba);
  a(b.acierto);
  a(b.retroceso);
  a(b.estado_ia);
  a(b.pasos_x);
  a(b.pasos_y);
  a(b.sentido_x);
  a(b.sentido_y);
  a(b.limite_izq);
  a(b.limite_der);
  a(b.limite_arr);
  a(b.limite_abj);
  a(b.velocidad);
  a(b.salud);
  a(b.fuerza);
  a(b.bloqueos);
  Sumar(a, b.mano_arriba);
  Sumar(a, b.mano_abajo);
  Sumar(a, b.cabeza);
  Sumar(a, b.cuerpo);
  a(b.PatternStart);
  a(b.PatternCount);
  a(b.PatternPos);
  a(b.PatternSpeed);
  a(b.golpes_acertados);
}

}  // namespace

Partido NuevoPartido(std::uint32_t semilla) {
  Partido partido;
  partido.azar.semilla = semilla;
  return partido;
}

Eventos Empezar(Partido& p, Modo modo, const OpcionesDeJuego& opciones) {
  p.modo = modo;
  p.final = Final::EnJuego;
  p.final_a_la_izquierda = false;
  p.opciones = opciones;
  // Against the computer its strength is the difficulty; people and the demo punch at 1.
  Preparar(p.jugador, p.enemigo, opciones.velocidad, modo == Modo::UnJugador ? opciones.dificultad : 1);
  p.tiempo = 0;
  p.minutos = 0;
  MostrarSaludes(p);
  return {.timbre = true};
}

bool EnJuego(const Partido& p) { return p.modo != Modo::Ninguno && p.final == Final::EnJuego; }

// The order of the steps in each frame is part of the game's behaviour: the end is checked
// first, the panel takes the healths and the clock moves before the boxers act, in two-player
// matches the right boxer's commands take effect first, and the boxers animate last.
Eventos Avanzar(Partido& p, const Mandos& izquierdo, const Mandos& derecho) {
  Eventos eventos;
  if (!EnJuego(p)) return eventos;
  const std::uint32_t golpes_antes = p.jugador.golpes_acertados + p.enemigo.golpes_acertados;

  if (p.modo == Modo::Demo) {
    // The demo shows no result: it ends in the frame after its first game minute.
    if (p.minutos >= 1) {
      Terminar(p, Final::FinDeDemo, false);
      eventos.terminado = true;
      return eventos;
    }
  } else if (ComprobarFinal(p)) {
    eventos.timbre = true;
    eventos.terminado = true;
    return eventos;
  }

  MostrarSaludes(p);
  AvanzarReloj(p);
  switch (p.modo) {
    case Modo::UnJugador:
      Controlar(p.jugador, izquierdo, p.enemigo);
      PensarIA(p.enemigo, p.jugador, p.azar);
      break;
    case Modo::DosJugadores:
      Controlar(p.enemigo, derecho, p.jugador);
      Controlar(p.jugador, izquierdo, p.enemigo);
      break;
    case Modo::Demo:
      PensarIA(p.jugador, p.enemigo, p.azar);
      PensarIA(p.enemigo, p.jugador, p.azar);
      break;
    case Modo::Ninguno:
      break;
  }
  p.jugador.Animar();
  p.enemigo.Animar();

  eventos.golpes = p.jugador.golpes_acertados + p.enemigo.golpes_acertados - golpes_antes;
  return eventos;
}

std::uint64_t Suma(const Partido& p) {
  Acumulador a;
  a(p.modo);
  a(p.final);
  a(p.final_a_la_izquierda);
  a(p.opciones.velocidad);
  a(p.opciones.dificultad);
  Sumar(a, p.jugador);
  Sumar(a, p.enemigo);
  a(p.tiempo);
  a(p.minutos);
  a(p.salud_mostrada_izquierda);
  a(p.salud_mostrada_derecha);
  a(p.azar.semilla);
  return a.Valor();
}

}  // namespace trompezula
