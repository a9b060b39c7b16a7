// @file ring.h
// Two boxers set up for a two-player match, and one frame of a boxer as the match's step runs it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "match/boxeador.h"

namespace trompezula {

// Boxes read as Left, Top, Right, Bottom in a failure message.
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

class RingTest : public ::testing::Test {
 protected:
  // A step or a punch start, with the other boxer as argument.
  using Accion = void (TBoxeador::*)(TBoxeador&);

  RingTest() { Preparar(); }

  // A fresh match at the slow speed, both boxers settled in their still poses, no punch landed.
  void Preparar() {
    trompezula::Preparar(izq, der, 1, 1);
    izq.PatternPos = der.PatternPos = 0;
    izq.golpes_acertados = der.golpes_acertados = 0;
  }

  TBoxeador& Otro(const TBoxeador& b) { return &b == &izq ? der : izq; }

  // Places both boxers and lets their own updates compute their boxes there.
  void Colocar(double izq_x, double izq_y, double der_x, double der_y) {
    izq.X = izq_x;
    izq.Y = izq_y;
    der.X = der_x;
    der.Y = der_y;
    izq.Actualizar(der);
    der.Actualizar(izq);
  }

  // A step or a punch start of `b`, against the other boxer.
  void Hacer(TBoxeador& b, Accion accion) { (b.*accion)(Otro(b)); }

  // Both boxers' animation, as at the end of every frame.
  void Animar() {
    izq.Animar();
    der.Animar();
  }

  // One frame of `b`: its update, the punch whose button is held (if any), the animation.
  void Frame(TBoxeador& b, Accion golpe = nullptr) {
    b.Actualizar(Otro(b));
    if (golpe) Hacer(b, golpe);
    Animar();
  }

  // Punches landed by either boxer since Preparar.
  std::uint32_t Golpes() const { return izq.golpes_acertados + der.golpes_acertados; }

  TBoxeador izq;
  TBoxeador der;
};

}  // namespace trompezula
