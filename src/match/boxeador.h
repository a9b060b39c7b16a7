// @file boxeador.h
// The boxer: everything the game knows about one fighter, as a plain value, with its facing,
// boxes, movement, punches, hits, push-back and animation.
#pragma once

#include <cstdint>

#include "match/rect.h"

namespace trompezula {

// The ring: each boxer's movement bounds, and the white floor drawn under them.
inline constexpr TRect kRing{72, 30, 575, 355};

class TBoxeador {
 public:
  double X = 0;  // the centre of its 120x90 frame
  double Y = 0;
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
  std::int32_t limite_izq = kRing.Left;
  std::int32_t limite_der = kRing.Right;
  std::int32_t limite_arr = kRing.Top;
  std::int32_t limite_abj = kRing.Bottom;
  std::int32_t velocidad = 0;
  std::int32_t salud = 0;
  std::int32_t fuerza = 0;
  std::int32_t bloqueos = 0;
  TRect mano_arriba;
  TRect mano_abajo;
  TRect cabeza;
  TRect cuerpo;

  // The animation: PatternCount poses of the sprite sheet from PatternStart on, run through at
  // PatternSpeed poses a step, PatternPos being how far it has got.
  std::int32_t PatternStart = 0;
  std::int32_t PatternCount = 0;
  double PatternPos = 0;
  double PatternSpeed = 0;

  // Punches that found the other's head, ever: each one sounds once.
  std::uint32_t golpes_acertados = 0;

  bool operator==(const TBoxeador&) const = default;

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

  // One frame of animation: two steps of PatternSpeed. The animation stops at its last pose
  // (and at its first when running backwards).
  void Animar();
  // The pose of the sprite sheet shown now.
  std::int32_t Pose() const;
};

// Put both boxers in their start-of-match state; everything not named here stays as the last
// match left it. `fuerza_derecho` is the right boxer's strength: the difficulty against the
// computer, 1 otherwise.
void Preparar(TBoxeador& izquierdo, TBoxeador& derecho, std::int32_t velocidad, std::int32_t fuerza_derecho);

}  // namespace trompezula
