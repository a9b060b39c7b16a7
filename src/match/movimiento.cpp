// Facing, the boxes of each frame, the ring and the four walking steps.
#include "match/boxeador.h"
#include "match/cajas.h"
#include "match/enteros.h"

namespace trompezula {

namespace {

// The boxes of a boxer at rest for one facing. The gloves are not mirror images of each other.
struct TGeometria {
  TDesplazamiento cuerpo, cabeza, mano_arriba, mano_abajo;
};
constexpr TGeometria kMirandoDerecha{{-60, -45, 0, 45}, {-53, -12, -15, 13}, {-36, -40, -6, -23}, {-36, 24, -6, 40}};
constexpr TGeometria kMirandoIzquierda{{0, -45, 60, 45}, {15, -12, 53, 13}, {7, -40, 36, -23}, {7, 24, 36, 40}};

// A walking step: along X or Y, towards larger (+1) or smaller (-1) values.
enum class Eje { X, Y };
struct TPaso {
  Eje eje;
  int sentido;
};

// The ring stops a step once the body has reached the rope it walks towards.
bool EnLasCuerdas(const TBoxeador& b, TPaso paso) {
  const TRect& c = b.cuerpo;
  if (paso.eje == Eje::Y) return paso.sentido > 0 ? c.Bottom >= b.limite_abj : c.Top <= b.limite_arr;
  return paso.sentido > 0 ? c.Right >= b.limite_der : c.Left <= b.limite_izq;
}

// Where the body would be after the step: 5 pixels ahead vertically, 10 horizontally.
TRect Adelantado(TRect c, TPaso paso) {
  if (paso.eje == Eje::Y) {
    c.Top = SumaEnvuelta(c.Top, 5 * paso.sentido);
    c.Bottom = SumaEnvuelta(c.Bottom, 5 * paso.sentido);
  } else {
    c.Left = SumaEnvuelta(c.Left, 10 * paso.sentido);
    c.Right = SumaEnvuelta(c.Right, 10 * paso.sentido);
  }
  return c;
}

// Both tests read the boxes as last computed, so several steps in one frame all see the same
// bodies and can carry a boxer past a rope.
void Dar(TBoxeador& b, const TBoxeador& otro, TPaso paso) {
  if (EnLasCuerdas(b, paso)) return;
  if (TBoxeador::Solapan(Adelantado(b.cuerpo, paso), otro.cuerpo)) return;
  double& coordenada = paso.eje == Eje::X ? b.X : b.Y;
  coordenada += paso.sentido * static_cast<double>(b.velocidad);
}

}  // namespace

bool TBoxeador::Solapan(const TRect& a, const TRect& b) {
  return a.Bottom >= b.Top && a.Top <= b.Bottom && a.Right >= b.Left && a.Left <= b.Right;
}

void TBoxeador::Orientar(TBoxeador& otro) {
  // The boxer only turns once the other is well past its back, so two boxers face to face
  // do not keep turning round.
  const bool gira = (orientacion == 'D' && otro.X - 10 < X - 72) || (orientacion == 'I' && otro.X + 10 > X + 72);
  if (gira) {
    orientacion = orientacion == 'D' ? 'I' : 'D';
    // A turn cancels the punch, but a punch that already landed still cannot land again.
    golpe_abajo = false;
    golpe_arriba = false;
  }
  if (!golpe_abajo && !golpe_arriba) {
    PatternCount = 1;
    PatternStart = orientacion == 'D' ? 0 : 1;
  }
}

// The order of the steps is part of the game: the push-back walks with the boxes computed
// before it, and the ring clamp reads the head from before the push-back as well.
void TBoxeador::Actualizar(TBoxeador& otro) {
  Orientar(otro);

  if (Trunc(PatternPos) > 3) {
    golpe_abajo = false;
    golpe_arriba = false;
    acierto = false;
  }

  const TGeometria& g = orientacion == 'D' ? kMirandoDerecha : kMirandoIzquierda;
  cuerpo = CajaEn(*this, g.cuerpo);
  cabeza = CajaEn(*this, g.cabeza);
  // During a punch the gloves stay where the punch put them.
  if (!golpe_abajo && !golpe_arriba) {
    mano_arriba = CajaEn(*this, g.mano_arriba);
    mano_abajo = CajaEn(*this, g.mano_abajo);
  }

  if (recibe_abajo) RetrocederArriba(otro);
  if (recibe_arriba) RetrocederAbajo(otro);

  // A turn near the ropes swings the head to the other side of the centre; bring it back in.
  // The boxes follow at the next update.
  if (cabeza.Left < limite_izq) X = SumaEnvuelta(limite_izq, 61);
  if (cabeza.Right > limite_der) X = SumaEnvuelta(limite_der, -61);
}

void TBoxeador::MoverAbajo(TBoxeador& otro) { Dar(*this, otro, {Eje::Y, +1}); }
void TBoxeador::MoverArriba(TBoxeador& otro) { Dar(*this, otro, {Eje::Y, -1}); }
void TBoxeador::MoverDerecha(TBoxeador& otro) { Dar(*this, otro, {Eje::X, +1}); }
void TBoxeador::MoverIzquierda(TBoxeador& otro) { Dar(*this, otro, {Eje::X, -1}); }

}  // namespace trompezula
