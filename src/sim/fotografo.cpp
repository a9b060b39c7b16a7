/*
 * Draws the frames asked for with --shot on the back surface of a window with no screen, then
 * saves each as a BMP. The pictures are loaded while the members are built, before the drawing
 * object exists, and the host and surface are set up in the constructor, before any Foto call.
 */
#include "sim/fotografo.h"

#include "platform/application.h"
#include "platform/save_bmp.h"
#include "presentation/pantallas.h"
#include "presentation/pictures.h"

namespace trompezula {

namespace {

// The pictures are loaded before the drawing finds them.
TDXImageList& Cargadas(TDXImageList& imagenes, TDXDraw& pantalla) {
  imagenes.DXDraw = &pantalla;
  CargarImagenes(imagenes);
  return imagenes;
}

}  // namespace

// dibujo_ is built from imagenes_ and pantalla_, so both must stay declared above it in the class
// for the pictures to be loaded first.
Fotografo::Fotografo() : dibujo_(Cargadas(imagenes_, pantalla_)) {
  host_.keep_presented = false;
  Application.Initialize(host_);
  pantalla_.Initialize(false);
}

bool Fotografo::Foto(const Partido& antes, const Partido& despues, const std::string& archivo) {
  switch (despues.final) {
    case Final::EnJuego:
      dibujo_.Frame(pantalla_.Surface(), despues);
      break;
    case Final::FinDeDemo:
      MostrarPortada(pantalla_, imagenes_);
      break;
    case Final::KO:
    case Final::Decision:
    case Final::Empate:
      // A result is drawn over the match as it was before the ending frame.
      dibujo_.Frame(pantalla_.Surface(), antes);
      dibujo_.Resultado(pantalla_.Surface(), despues);
      break;
  }
  return SaveSurfaceBmp(pantalla_.Surface(), archivo);
}

}  // namespace trompezula
