// @file funciones.h
// Presentation: the title and about pictures, and drawing a named picture where the game
// wants it. The match display joins these as the matches arrive.
#pragma once

#include <string_view>

class TDXDraw;
class TDXImageList;

// Draws pattern 0 of the picture `nombre` with its top-left corner at (x, y).
void DibujarImagen(TDXImageList& imagenes, TDXDraw& pantalla, std::string_view nombre, int x, int y);

// A still screen: black with the one picture `nombre` at (x, y), presented.
void MostrarPantallaFija(TDXDraw& pantalla, TDXImageList& imagenes, std::string_view nombre, int x, int y);

// The title screen: "interf" at (125, 15).
void MostrarPortada(TDXDraw& pantalla, TDXImageList& imagenes);
