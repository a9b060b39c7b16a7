// @file partido.h
// One match as one value: both boxers, the clock, the mode, the generator and the options the
// rules read, with the one step function that plays a frame. A copy is a snapshot.
#pragma once

#include <cstdint>
#include <type_traits>

#include "match/azar.h"
#include "match/boxeador.h"
#include "match/mandos.h"

namespace trompezula {

enum class Modo : std::uint8_t { Ninguno, UnJugador, DosJugadores, Demo };

// How a match ended. KO and Decision name a side: the boxer knocked out, or the winner.
enum class Final : std::uint8_t { EnJuego, KO, Decision, Empate, FinDeDemo };

// The options a match starts with; changing them in the menu acts from the next match on.
struct OpcionesDeJuego {
  std::int32_t velocidad = 1;   // pixels of one movement step: 1 slow, 2 medium, 3 fast
  std::int32_t dificultad = 1;  // the computer's punch strength: 1 easy, 2 medium, 3 hard
  bool operator==(const OpcionesDeJuego&) const = default;
};

inline constexpr std::int32_t kTicksPorMinuto = 6000;  // the clock counts 2 ticks a frame

struct Partido {
  Modo modo = Modo::Ninguno;
  Final final = Final::EnJuego;
  bool final_a_la_izquierda = false;  // the side that Final names
  OpcionesDeJuego opciones;
  TBoxeador jugador;  // the left boxer, orange
  TBoxeador enemigo;  // the right boxer, violet
  std::int32_t tiempo = 0;   // clock ticks within the game minute
  std::int32_t minutos = 0;  // whole game minutes
  // The healths as the panel shows them: taken before the boxers act, so a punch reaches the
  // panel a frame after it lands.
  std::int32_t salud_mostrada_izquierda = 0;
  std::int32_t salud_mostrada_derecha = 0;
  Azar azar;

  bool operator==(const Partido&) const = default;
};

static_assert(std::is_trivially_copyable_v<Partido>, "a snapshot is a plain copy");

// What one step did that the world outside the match must hear about.
struct Eventos {
  std::uint32_t golpes = 0;  // punches that landed, each one "golpe"
  bool timbre = false;       // the bell: a match started or ended
  bool terminado = false;    // the match ended in this step; Partido::final says how
};

// The match of a whole run: no mode yet, the generator seeded once.
Partido NuevoPartido(std::uint32_t semilla);

// Starts a match of `modo` (not Ninguno) on the boxers as the last match left them; the clock
// starts from zero and the bell rings.
Eventos Empezar(Partido& partido, Modo modo, const OpcionesDeJuego& opciones);

// Whether a mode is under way: started and not yet ended.
bool EnJuego(const Partido& partido);

// Plays one frame with each side's held commands (a side the computer drives ignores its own).
// Does nothing once the match has ended.
Eventos Avanzar(Partido& partido, const Mandos& izquierdo, const Mandos& derecho);

// A checksum of every field: two equal matches have the same one.
std::uint64_t Suma(const Partido& partido);

}  // namespace trompezula
