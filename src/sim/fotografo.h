// @file fotografo.h
// The pictures the simulator writes for --shot: the game's own drawing on a back surface of
// its own, made only when a shot is asked for.
#pragma once

#include <string>

#include "match/partido.h"
#include "platform/dxdraw.h"
#include "platform/form.h"
#include "platform/headless_host.h"
#include "platform/image_list.h"
#include "presentation/dibujo_partido.h"

namespace trompezula {

class Fotografo {
 public:
  Fotografo();

  // Writes what the window shows after a frame, as a 24-bit BMP: the frame of a match under
  // way; the result over the last frame when `despues` has just ended with one (`antes` being
  // the match before that frame); the title screen once a demo has ended. False when the file
  // cannot be written.
  bool Foto(const Partido& antes, const Partido& despues, const std::string& archivo);

 private:
  HeadlessHost host_;
  TForm ventana_;
  TDXDraw pantalla_{ventana_};
  TDXImageList imagenes_;
  DibujoDelPartido dibujo_;
};

}  // namespace trompezula
