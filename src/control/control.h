// @file control.h
// Who drives a boxer: a person through an input component and a key set, or the computer
// opponent.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "clases.h"
#include "input.h"

// One key for each of up, down, left, right, upper glove and lower glove.
using TJuegoDeTeclas = std::array<std::int32_t, 6>;
inline constexpr TJuegoDeTeclas kTeclasUnJugador = {38, 40, 37, 39, 81, 87};    // arrows, Q, W
inline constexpr TJuegoDeTeclas kTeclasDosJugadores = {87, 83, 65, 68, 78, 77};  // W S A D, N, M

// Puts `teclas` (at most the first three) in the slot of `estado`, clearing what was there.
void AsignarTeclas(TKeyAssignList& lista, int estado, std::span<const std::int32_t> teclas);

// Replaces the whole key list of `entrada` with one that holds only this set.
void InstalarTeclas(TDXInput& entrada, const TJuegoDeTeclas& teclas);

// One frame of a person-driven boxer: refresh the input, update, then move and punch.
void Controlar(TBoxeador& boxeador, TDXInput& entrada, TBoxeador& oponente);

// One frame of the computer opponent.
void PensarIA(TBoxeador& boxeador, TBoxeador& oponente);

// The computer's four attack zones, placed on its position and facing.
struct TZonasDeAtaque {
  TRect cerca_arriba, cerca_abajo, lejos_arriba, lejos_abajo;
};
TZonasDeAtaque ZonasDeAtaque(const TBoxeador& boxeador);

// The distance between two rectangles' top-left corners.
double Distancia(const TRect& a, const TRect& b);
