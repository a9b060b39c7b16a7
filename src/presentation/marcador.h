// @file marcador.h
// The match display: ring, panel, both healths, the clock that counts the game minutes, and
// the result at the end of a match.
#pragma once

#include <cstdint>

class TDXDraw;
class TDXImageList;
class TDXWaveList;

// Clock ticks within the current game minute (2 a frame, 6000 a minute) and whole minutes.
extern std::int32_t tiempo;
extern std::int32_t minutos;

// Where the match display draws and rings; set once, when the main window is made.
void EnlazarMarcador(TDXDraw& pantalla, TDXImageList& imagenes, TDXWaveList& sonidos);

void DibujarFondo();
// Two large digits with the tens at (x, y); a negative number shows nothing.
void DibujarNumero(std::int32_t numero, int x, int y);
// One frame of the clock: counts and draws it, or ends the minute and draws nothing.
void AvanzarReloj(std::int32_t& minutos, std::int32_t& tiempo);
// The whole display of one match frame, before the boxers are drawn over it.
void DibujarMarcador();
// Whether the match is over; if so the result is drawn over the last frame and the bell rings.
bool ComprobarFinal();
