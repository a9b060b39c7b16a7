// @file pantallas.h
// The still screens: the title and the about picture, each alone on black.
#pragma once

namespace trompezula {

class TDXDraw;
class TDXImageList;

// The title screen: "interf" at (125, 15), presented.
void MostrarPortada(TDXDraw& pantalla, TDXImageList& imagenes);

// The about screen: "acerca" at (125, 0), presented.
void MostrarAcercaDe(TDXDraw& pantalla, TDXImageList& imagenes);

}  // namespace trompezula
