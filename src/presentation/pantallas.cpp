/*
 * Shows the still screens. Each clears the surface to black, draws pattern 0 of one picture and
 * flips, so the screen holds that picture alone.
 */
#include "presentation/pantallas.h"

#include <string_view>

#include "platform/dxdraw.h"
#include "platform/image_list.h"

namespace trompezula {

namespace {

void MostrarPantallaFija(TDXDraw& pantalla, TDXImageList& imagenes, std::string_view nombre, int x, int y) {
  pantalla.Surface().Fill(0);
  imagenes.Items.Find(nombre).Draw(pantalla.Surface(), x, y, 0);
  pantalla.Flip();
}

}  // namespace

void MostrarPortada(TDXDraw& pantalla, TDXImageList& imagenes) {
  MostrarPantallaFija(pantalla, imagenes, "interf", 125, 15);
}

void MostrarAcercaDe(TDXDraw& pantalla, TDXImageList& imagenes) {
  MostrarPantallaFija(pantalla, imagenes, "acerca", 125, 0);
}

}  // namespace trompezula
