// @file cajas.h
// Boxes given as offsets from a boxer's centre, and placed where the boxer stands now.
#pragma once

#include <cstdint>

#include "match/boxeador.h"
#include "match/rect.h"

namespace trompezula {

// Left, Top, Right, Bottom, counted from the boxer's X and Y.
struct TDesplazamiento {
  std::int32_t izq, arr, der, abj;
};

inline TRect CajaEn(const TBoxeador& b, const TDesplazamiento& d) {
  return {Trunc(b.X + d.izq), Trunc(b.Y + d.arr), Trunc(b.X + d.der), Trunc(b.Y + d.abj)};
}

}  // namespace trompezula
