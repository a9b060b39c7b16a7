// Punches: the four punch forms, a glove landing on the head or meeting a glove, and the frames
// of push-back that a landed punch gives the victim.
#include "match/boxeador.h"
#include "match/cajas.h"
#include "match/enteros.h"

namespace trompezula {

namespace {

// One punch form: its five patterns, its flag, the glove it throws and where that glove goes.
struct TForma {
  std::int32_t pose;  // the first of its five patterns
  bool TBoxeador::*bandera;
  TRect TBoxeador::*guante;
  TDesplazamiento cerca, lejos;
};

// By glove (upper, lower) and facing ('D', 'I'). The two facings are not mirror images.
constexpr TForma kFormas[2][2] = {
    {{5, &TBoxeador::golpe_arriba, &TBoxeador::mano_arriba, {-1, -45, 29, -18}, {29, -45, 59, -18}},
     {15, &TBoxeador::golpe_arriba, &TBoxeador::mano_arriba, {-28, -45, 3, -22}, {-61, -45, -31, -22}}},
    {{10, &TBoxeador::golpe_abajo, &TBoxeador::mano_abajo, {-1, 19, 29, 45}, {29, 19, 59, 45}},
     {20, &TBoxeador::golpe_abajo, &TBoxeador::mano_abajo, {-28, 23, 3, 45}, {-61, 23, -31, 45}}},
};

constexpr double kVelocidadDeGolpe = 0.18;

// Starting a punch that is already running only carries it on: the animation is never
// restarted, and the glove is placed and tested for where the animation has got to.
void Golpear(TBoxeador& b, TBoxeador& otro, bool arriba) {
  const TForma& forma = kFormas[arriba ? 0 : 1][b.orientacion == 'D' ? 0 : 1];
  b.PatternCount = 5;
  b.PatternStart = forma.pose;
  b.PatternSpeed = kVelocidadDeGolpe;
  b.*forma.bandera = true;

  const std::int32_t p = Trunc(b.PatternPos);
  if (p == 1 || p == 3) {
    b.*forma.guante = CajaEn(b, forma.cerca);
    b.ImpactoCerca(otro);
  } else if (p == 2) {
    b.*forma.guante = CajaEn(b, forma.lejos);
    b.ImpactoLejos(otro);
  }
}

// A glove on the head beats a glove on a glove; a punch that landed once lands no more.
void Impactar(TBoxeador& b, TBoxeador& otro, std::int32_t retroceso, std::int64_t veces_fuerza) {
  if (b.acierto) return;
  if (b.TocaCabeza(otro)) {
    b.acierto = true;
    b.bloqueos = 0;
    otro.retroceso = retroceso;
    // Both flags are copied: a punch thrown with both gloves pushes the victim both ways.
    otro.recibe_abajo = b.golpe_abajo;
    otro.recibe_arriba = b.golpe_arriba;
    ++b.golpes_acertados;  // the shell sounds it, once
    otro.salud = SumaEnvuelta(otro.salud, -veces_fuerza * b.fuerza);
  } else if (b.ChocanGuantes(otro)) {
    b.golpe_abajo = false;
    b.golpe_arriba = false;
    b.acierto = false;
    b.bloqueos = SumaEnvuelta(b.bloqueos, 1);
    // Past the end: the move step of this frame puts the punch on its last pattern at once.
    b.PatternPos = 5.0;
  }
}

// One frame of being pushed back: three steps along the push, one away from the side the boxer
// faces, each of which the ropes or the attacker's body can refuse.
void Retroceder(TBoxeador& b, TBoxeador& otro, void (TBoxeador::*empuje)(TBoxeador&)) {
  if (b.retroceso > 0) {
    b.PatternStart = b.orientacion == 'D' ? 2 : 3;
    b.PatternCount = 1;
    --b.retroceso;
    (b.*empuje)(otro);
    (b.*empuje)(otro);
    if (b.orientacion == 'I')
      b.MoverDerecha(otro);
    else
      b.MoverIzquierda(otro);
    (b.*empuje)(otro);
  } else {
    b.PatternStart = b.orientacion == 'D' ? 0 : 1;
    b.PatternCount = 1;
    b.recibe_abajo = false;
    b.recibe_arriba = false;
  }
}

}  // namespace

void TBoxeador::GolpeArriba(TBoxeador& otro) { Golpear(*this, otro, true); }
void TBoxeador::GolpeAbajo(TBoxeador& otro) { Golpear(*this, otro, false); }

// A near hit pushes back for 3 frames and takes the strength; a far one 5 frames and twice that.
void TBoxeador::ImpactoCerca(TBoxeador& otro) { Impactar(*this, otro, 3, 1); }
void TBoxeador::ImpactoLejos(TBoxeador& otro) { Impactar(*this, otro, 5, 2); }

bool TBoxeador::TocaCabeza(const TBoxeador& otro) const {
  return Solapan(mano_arriba, otro.cabeza) || Solapan(mano_abajo, otro.cabeza);
}

bool TBoxeador::ChocanGuantes(const TBoxeador& otro) const {
  return Solapan(mano_arriba, otro.mano_arriba) || Solapan(mano_arriba, otro.mano_abajo) ||
         Solapan(mano_abajo, otro.mano_arriba) || Solapan(mano_abajo, otro.mano_abajo);
}

// A lower-glove hit pushes the victim up, an upper-glove hit pushes it down.
void TBoxeador::RetrocederArriba(TBoxeador& otro) { Retroceder(*this, otro, &TBoxeador::MoverArriba); }
void TBoxeador::RetrocederAbajo(TBoxeador& otro) { Retroceder(*this, otro, &TBoxeador::MoverAbajo); }

}  // namespace trompezula
