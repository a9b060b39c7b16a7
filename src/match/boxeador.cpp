// Putting the two boxers in their corners for a match, and their animation.
#include "match/boxeador.h"

namespace trompezula {

namespace {

constexpr double kPasosDeAnimacion = 2;  // animation steps per frame

// The start of a match for one boxer.
void PrepararUno(TBoxeador& b, char orientacion, std::int32_t velocidad, std::int32_t fuerza, std::int32_t pose,
                 double x, double y) {
  b.orientacion = orientacion;
  b.golpe_abajo = false;
  b.golpe_arriba = false;
  b.acierto = false;
  b.recibe_abajo = false;
  b.recibe_arriba = false;
  b.salud = 99;
  b.velocidad = velocidad;
  b.fuerza = fuerza;
  b.PatternCount = 1;
  b.PatternSpeed = 0.18;
  b.PatternStart = pose;
  b.X = x;
  b.Y = y;
  b.estado_ia = 1;
  b.bloqueos = 0;
}

}  // namespace

void Preparar(TBoxeador& izquierdo, TBoxeador& derecho, std::int32_t velocidad, std::int32_t fuerza_derecho) {
  PrepararUno(izquierdo, 'D', velocidad, 1, 0, 135.0, 65.0);
  PrepararUno(derecho, 'I', velocidad, fuerza_derecho, 1, 510.0, 310.0);
}

void TBoxeador::Animar() {
  PatternPos += PatternSpeed * kPasosDeAnimacion;
  if (PatternPos >= PatternCount) {
    PatternPos = PatternCount - 1;
    PatternSpeed = 0;
  }
  if (PatternPos < 0) {
    PatternPos = 0;
    PatternSpeed = 0;
  }
}

std::int32_t TBoxeador::Pose() const {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(PatternStart) + Trunc(PatternPos));
}

}  // namespace trompezula
