// @file ring.h
// Two boxers in a sprite engine of their own, set up for a two-player match, with the main
// window's wave list recorded by the test host; and one frame of a boxer as a frame handler runs it.
#pragma once

#include <ostream>

#include "clases.h"
#include "sound.h"
#include "sprite_engine.h"
#include "support/test_host.h"

// Boxes read as Left, Top, Right, Bottom in a failure message.
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

class RingTest : public HostTest {
 protected:
  // A step or a punch start, with the other boxer as argument.
  using Accion = void (TBoxeador::*)(TBoxeador&);

  RingTest() {
    Preparar();
    sonido.Initialize();
    ondas.DXSound = &sonido;
    for (const char* nombre : {"golpe", "timbre"}) ondas.Add().Name = nombre;
    lista_de_sonidos = &ondas;
  }
  ~RingTest() override { lista_de_sonidos = nullptr; }

  // A fresh match at the slow speed, both boxers settled in their still poses.
  void Preparar() {
    PrepararDosJugadores(izq, der);
    izq.velocidad = der.velocidad = 1;
    izq.PatternPos = der.PatternPos = 0;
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

  // A step or a punch start of `b`, against the other boxer. (Calling through `izq` or `der`
  // directly trips a false report from GCC 12's vptr sanitizer.)
  void Hacer(TBoxeador& b, Accion accion) { (b.*accion)(Otro(b)); }

  // One frame of `b`: its update, the punch whose button is held (if any), the engine's move step.
  void Frame(TBoxeador& b, Accion golpe = nullptr) {
    b.Actualizar(Otro(b));
    if (golpe) Hacer(b, golpe);
    engine.Move(2);
  }

  TSpriteEngine engine;
  TBoxeador& izq = TBoxeador::Create(engine, {72, 30, 575, 355});
  TBoxeador& der = TBoxeador::Create(engine, {72, 30, 575, 355});
  TDXSound sonido;
  TDXWaveList ondas;
};
