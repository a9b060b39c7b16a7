// @file program.h
// The program's start: the application object, the main window, the message loop.
#pragma once

namespace trompezula {

class Host;
struct Ordenes;

// Runs the game on `host`, as its command line asks, until its main window closes.
void EjecutarPrograma(Host& host, const Ordenes& ordenes);

}  // namespace trompezula
