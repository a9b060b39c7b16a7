// @file grabacion.h
// A match written down as the simulator's own input script: its command line in the first line,
// then, from each frame where they change, the keys each person held. trompezula-sim plays it
// back to the same result.
#pragma once

#include <cstdint>
#include <string>

#include "match/partido.h"

namespace trompezula {

class Grabacion {
 public:
  // A match of `modo` from a fresh match value seeded with `semilla`.
  Grabacion(Modo modo, std::uint32_t semilla, const OpcionesDeJuego& opciones);

  // The commands of the next frame, left and right; a side the computer drives holds nothing.
  void Frame(const Mandos& izquierdo, const Mandos& derecho);

  // The whole script so far, with `nota` (if any) as a comment after the first line.
  std::string Texto(const std::string& nota = {}) const;

 private:
  Modo modo_;
  std::string cabecera_;
  std::string lineas_;
  std::uint64_t frame_ = 0;
  Mandos izquierdo_;
  Mandos derecho_;
};

}  // namespace trompezula
