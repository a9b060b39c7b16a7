// @file program.h
// The program's start: the application object, the main window, the message loop.
#pragma once

namespace trompezula {

class Host;

// Runs the game on `host` until its main window closes.
void EjecutarPrograma(Host& host);

}  // namespace trompezula
