// @file simulacion.h
// The game played without a screen: the main window on a headless host, one mode started by its
// own menu handler and run a frame at a time by its own frame handler.
#pragma once

#include <cstdint>
#include <memory>

#include "argumentos.h"
#include "guion.h"

class HeadlessHost;
class TForm1;

class Simulacion {
 public:
  // Makes the main window on `host` with the speed and difficulty given, reading and writing no
  // options file, seeds the random generator with `semilla` and starts `modo`.
  Simulacion(HeadlessHost& host, Modo modo, std::uint32_t semilla, std::int32_t velocidad_elegida,
             std::int32_t dificultad_elegida);
  ~Simulacion();
  Simulacion(const Simulacion&) = delete;
  Simulacion& operator=(const Simulacion&) = delete;

  // Whether the mode is still running: its flag, which its end clears.
  bool EnCurso() const;
  // One frame with `entrada` held: the mode's frame handler runs once.
  void Frame(const Instantanea& entrada);

  TForm1& Ventana() { return *ventana_; }

 private:
  HeadlessHost& host_;
  Modo modo_;
  std::unique_ptr<TForm1> ventana_;
};
