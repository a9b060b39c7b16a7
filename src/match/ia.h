// @file ia.h
// The computer opponent: walks up to the other boxer, punches when its head is in reach, and
// wanders off when it is not or when a punch was stopped.
#pragma once

#include "match/azar.h"
#include "match/boxeador.h"

namespace trompezula {

// One frame of the computer driving `boxeador`, drawing from the match's generator.
void PensarIA(TBoxeador& boxeador, TBoxeador& oponente, Azar& azar);

// The computer's four attack zones, placed on its position and facing.
struct TZonasDeAtaque {
  TRect cerca_arriba, cerca_abajo, lejos_arriba, lejos_abajo;
};
TZonasDeAtaque ZonasDeAtaque(const TBoxeador& boxeador);

// The distance between two rectangles' top-left corners.
double Distancia(const TRect& a, const TRect& b);

}  // namespace trompezula
