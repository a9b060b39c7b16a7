// Creating the two boxers and putting them in their corners for a match.
#include "clases.h"
#include "image_list.h"
#include "opciones.h"

TBoxeador* jugador = nullptr;
TBoxeador* enemigo = nullptr;
TDXWaveList* lista_de_sonidos = nullptr;

TBoxeador& TBoxeador::Create(TSpriteEngine& engine, const TRect& limites) {
  // The engine takes ownership of the new boxer and hands back a reference to it; the four limits
  // are then copied from the rectangle's sides.
  TBoxeador& boxeador = engine.Add(std::make_unique<TBoxeador>());
  boxeador.limite_izq = limites.Left;
  boxeador.limite_der = limites.Right;
  boxeador.limite_arr = limites.Top;
  boxeador.limite_abj = limites.Bottom;
  return boxeador;
}

void CrearBoxeadores(TDXImageList& imagenes, TSpriteEngine& engine, TBoxeador*& izquierdo, TBoxeador*& derecho) {
  // Both boxers share one box, 72 to 575 across and 30 to 355 down, and differ only in their
  // picture sheet.
  const TRect limites{72, 30, 575, 355};
  izquierdo = &TBoxeador::Create(engine, limites);
  izquierdo->Sheet = &imagenes.Items.Find("boxer");
  derecho = &TBoxeador::Create(engine, limites);
  derecho->Sheet = &imagenes.Items.Find("enemigo");
}

namespace {

// The start of a match for one boxer; everything not named here is left as it was.
void Preparar(TBoxeador& boxeador, char orientacion, std::int32_t fuerza, std::int32_t pose, double x, double y) {
  boxeador.orientacion = orientacion;
  boxeador.golpe_abajo = false;
  boxeador.golpe_arriba = false;
  boxeador.acierto = false;
  boxeador.recibe_abajo = false;
  boxeador.recibe_arriba = false;
  boxeador.salud = 99;
  // The speed is read from the options' velocidad at each set-up, not when the boxer is created.
  boxeador.velocidad = velocidad;
  boxeador.fuerza = fuerza;
  boxeador.PatternCount = 1;
  boxeador.PatternLooped = false;
  boxeador.PatternSpeed = 0.18;
  // The left boxer starts at pose 0 and the right at pose 1, with a one-frame pattern.
  boxeador.PatternStart = pose;
  boxeador.X = x;
  boxeador.Y = y;
  boxeador.estado_ia = 1;
  boxeador.bloqueos = 0;
}

}  // namespace

void PrepararUnJugador(TBoxeador& izquierdo, TBoxeador& derecho) {
  Preparar(izquierdo, 'D', 1, 0, 135.0, 65.0);
  // Only here does the right boxer's strength follow the difficulty; the left always has 1, as
  // both do in PrepararDosJugadores.
  Preparar(derecho, 'I', dificultad, 1, 510.0, 310.0);
}

void PrepararDosJugadores(TBoxeador& izquierdo, TBoxeador& derecho) {
  Preparar(izquierdo, 'D', 1, 0, 135.0, 65.0);
  Preparar(derecho, 'I', 1, 1, 510.0, 310.0);
}
