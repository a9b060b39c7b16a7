// @file lienzo.h
// For the benchmarks: the game's pictures loaded onto a back surface of their own, ready for a
// match to be drawn, on a headless host.
#pragma once

#include "platform/application.h"
#include "platform/dxdraw.h"
#include "platform/form.h"
#include "platform/headless_host.h"
#include "platform/image_list.h"
#include "presentation/dibujo_partido.h"
#include "presentation/pictures.h"

namespace trompezula {

class Lienzo {
 public:
  Lienzo() : dibujo(Cargadas()) {
    host.keep_presented = false;
    Application.Initialize(host);
    pantalla.Initialize(false);
  }

  HeadlessHost host;
  TForm form;
  TDXDraw pantalla{form};
  TDXImageList imagenes;
  const DibujoDelPartido dibujo;

 private:
  TDXImageList& Cargadas() {
    imagenes.DXDraw = &pantalla;
    CargarImagenes(imagenes);
    return imagenes;
  }
};

}  // namespace trompezula
