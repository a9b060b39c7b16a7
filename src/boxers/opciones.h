// @file opciones.h
// The four options that survive from one run to the next.
#pragma once

#include <cstdint>

extern std::int32_t velocidad;   // pixels of one movement step: 1 slow, 2 medium, 3 fast
extern std::int32_t dificultad;  // the computer's punch strength: 1 easy, 2 medium, 3 hard
extern bool pantalla_completa;   // start in full screen
extern std::int32_t idioma;      // language at start: 1 Spanish, 0 English
