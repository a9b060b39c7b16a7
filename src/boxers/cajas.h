// @file cajas.h
// Boxes given as offsets from a boxer's centre, and placed where the boxer stands now.
#pragma once

#include <cstdint>

#include "sprite_engine.h"
#include "types.h"

// Left, Top, Right, Bottom, counted from the boxer's X and Y.
struct TDesplazamiento {
  std::int32_t izq, arr, der, abj;
};

inline TRect CajaEn(const TImageSprite& sprite, const TDesplazamiento& d) {
  return {Trunc(sprite.X + d.izq), Trunc(sprite.Y + d.arr), Trunc(sprite.X + d.der), Trunc(sprite.Y + d.abj)};
}
