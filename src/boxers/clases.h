// @file clases.h
// The boxer: a sprite of the sprite engine that carries everything the game knows about the
// fighter, with its set-up, facing, boxes, movement, punches, hits and push-back.
#pragma once

#include <cstdint>

#include "sprite_engine.h"
#include "types.h"

class TDXImageList;
class TDXWaveList;

class TBoxeador : public TImageSprite {
 public:
  // A boxer with all its own fields zero, held inside `limites`; the engine owns it.
  static TBoxeador& Create(TSpriteEngine& engine, const TRect& limites);

  char orientacion = 0;  // 'D' faces right (towards larger X), 'I' faces left
  bool golpe_abajo = false;
  bool golpe_arriba = false;
  bool recibe_abajo = false;
  bool recibe_arriba = false;
  bool acierto = false;
  std::int32_t retroceso = 0;
  std::int32_t estado_ia = 0;
  std::int32_t pasos_x = 0;
  std::int32_t pasos_y = 0;
  std::int32_t sentido_x = 0;
  std::int32_t sentido_y = 0;
  std::int32_t limite_izq = 0;
  std::int32_t limite_der = 0;
  std::int32_t limite_arr = 0;
  std::int32_t limite_abj = 0;
  std::int32_t velocidad = 0;
  std::int32_t salud = 0;
  std::int32_t fuerza = 0;
  std::int32_t bloqueos = 0;
  TRect mano_arriba;
  TRect mano_abajo;
  TRect cabeza;
  TRect cuerpo;

  // Facing, boxes and movement. Every operation takes the other boxer.
  static bool Solapan(const TRect& a, const TRect& b);
  void Orientar(TBoxeador& otro);
  void Actualizar(TBoxeador& otro);
  void MoverAbajo(TBoxeador& otro);
  void MoverArriba(TBoxeador& otro);
  void MoverDerecha(TBoxeador& otro);
  void MoverIzquierda(TBoxeador& otro);

  // Punches, hits and push-back.
  void GolpeArriba(TBoxeador& otro);
  void GolpeAbajo(TBoxeador& otro);
  void ImpactoCerca(TBoxeador& otro);
  void ImpactoLejos(TBoxeador& otro);
  bool TocaCabeza(const TBoxeador& otro) const;
  bool ChocanGuantes(const TBoxeador& otro) const;
  void RetrocederArriba(TBoxeador& otro);
  void RetrocederAbajo(TBoxeador& otro);
  void Sonar(int indice, TDXWaveList& lista);
};

// The main window's wave list, through which a landed punch sounds.
extern TDXWaveList* lista_de_sonidos;

// The two boxers, created once at start-up: `jugador` on the left, `enemigo` on the right.
extern TBoxeador* jugador;
extern TBoxeador* enemigo;

// Creates both boxers in `engine` with the sheets "boxer" and "enemigo" of `imagenes`; a
// missing sheet fails with the image list's not-found error.
void CrearBoxeadores(TDXImageList& imagenes, TSpriteEngine& engine, TBoxeador*& izquierdo, TBoxeador*& derecho);

// Put both boxers in their start-of-match state: a one-player match (the computer's strength is
// the difficulty), or a two-player match and the demo.
void PrepararUnJugador(TBoxeador& izquierdo, TBoxeador& derecho);
void PrepararDosJugadores(TBoxeador& izquierdo, TBoxeador& derecho);
