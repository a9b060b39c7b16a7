/*
 * Draws named pictures onto the display's surface. A still screen is a black fill, one picture and
 * a flip, so nothing of the previous screen remains.
 */
#include "funciones.h"

#include "dxdraw.h"
#include "image_list.h"

void DibujarImagen(TDXImageList& imagenes, TDXDraw& pantalla, std::string_view nombre, int x, int y) {
  imagenes.Items.Find(nombre).Draw(pantalla.Surface(), x, y, 0);
}

void MostrarPantallaFija(TDXDraw& pantalla, TDXImageList& imagenes, std::string_view nombre, int x, int y) {
  pantalla.Surface().Fill(0);
  DibujarImagen(imagenes, pantalla, nombre, x, y);
  pantalla.Flip();
}

void MostrarPortada(TDXDraw& pantalla, TDXImageList& imagenes) {
  MostrarPantallaFija(pantalla, imagenes, "interf", 125, 15);
}
