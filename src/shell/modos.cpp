// The three game modes: how each starts, what one frame of each does, how each ends, the
// pause toggle and the attract timer.
#include "modos.h"

#include "clases.h"
#include "control.h"
#include "funciones.h"
#include "main.h"
#include "marcador.h"
#include "pictures.h"
#include "system.h"

bool modo_un_jugador = false;
bool modo_dos_jugadores = false;
bool modo_demo = false;

namespace {
constexpr std::uint32_t kEsperaResultado = 5000;  // milliseconds the result stays on screen
constexpr double kPasosDeAnimacion = 2;           // the sprite engine's move count per frame
}  // namespace

void TForm1::EmpezarPartido() {
  tiempo = 0;
  minutos = 0;
  DXWaveList1[kSonidoTimbre].Play();
}

void TForm1::Empezar1Click() {
  InstalarTeclas(entrada, kTeclasUnJugador);
  PrepararUnJugador(*jugador, *enemigo);
  EmpezarPartido();
  modo_un_jugador = true;
  modo_dos_jugadores = false;
  modo_demo = false;
  Timer1.SetEnabled(false);
  dos_jug.SetEnabled(false);
  demo_timer.SetEnabled(false);
  DXTimer1.SetEnabled(true);
}

void TForm1::N2Jugadores1Click() {
  // The right boxer keeps its stored keys and its joystick.
  InstalarTeclas(entrada, kTeclasDosJugadores);
  PrepararDosJugadores(*jugador, *enemigo);
  EmpezarPartido();
  Timer1.SetEnabled(false);
  modo_un_jugador = false;
  modo_dos_jugadores = true;
  modo_demo = false;
  DXTimer1.SetEnabled(false);
  demo_timer.SetEnabled(false);
  dos_jug.SetEnabled(true);
}

void TForm1::Demo1Click() {
  // The computer drives both boxers: no keys are installed.
  PrepararDosJugadores(*jugador, *enemigo);
  EmpezarPartido();
  Timer1.SetEnabled(false);
  modo_un_jugador = false;
  modo_dos_jugadores = false;
  modo_demo = true;
  dos_jug.SetEnabled(false);
  DXTimer1.SetEnabled(false);
  demo_timer.SetEnabled(true);
}

void TForm1::TerminarModo(bool& modo, TDXTimer& temporizador) {
  MostrarPortada(DXDraw1, imagenes);
  Timer1.SetEnabled(true);
  modo = false;
  temporizador.SetEnabled(false);
}

bool TForm1::TerminarSiAcabo(bool& modo, TDXTimer& temporizador) {
  if (!ComprobarFinal()) return false;
  DXDraw1.Flip();
  Sleep(kEsperaResultado);  // nothing is drawn or handled while the result shows
  TerminarModo(modo, temporizador);
  return true;
}

void TForm1::MoverYDibujar() {
  sprites.Move(kPasosDeAnimacion);
  sprites.Draw();
  DXDraw1.Flip();
}

// The order of the steps in each frame is part of the game's behaviour: the display is drawn
// before the boxers act, the boxers act before they animate, and in two-player matches the
// right boxer's input takes effect first.
void TForm1::DXTimer1Timer() {
  if (TerminarSiAcabo(modo_un_jugador, DXTimer1)) return;
  DibujarMarcador();
  Controlar(*jugador, entrada, *enemigo);
  PensarIA(*enemigo, *jugador);
  MoverYDibujar();
}

void TForm1::dos_jugTimer() {
  if (TerminarSiAcabo(modo_dos_jugadores, dos_jug)) return;
  DibujarMarcador();
  Controlar(*enemigo, entrada_2pl, *jugador);
  Controlar(*jugador, entrada, *enemigo);
  MoverYDibujar();
}

void TForm1::demo_timerTimer() {
  // The demo shows no result: it ends in the frame after its first game minute.
  if (minutos >= 1) {
    DXDraw1.Flip();
    TerminarModo(modo_demo, demo_timer);
    return;
  }
  DibujarMarcador();
  PensarIA(*jugador, *enemigo);
  PensarIA(*enemigo, *jugador);
  MoverYDibujar();
}

void TForm1::PausaP1Click() {
  if (modo_un_jugador) DXTimer1.SetEnabled(!DXTimer1.Enabled());
  if (modo_dos_jugadores) dos_jug.SetEnabled(!dos_jug.Enabled());
  if (modo_demo) demo_timer.SetEnabled(!demo_timer.Enabled());
}

void TForm1::Timer1Timer() {
  if (!AlgunTemporizadorActivo()) Demo1.Click();
}

void TForm1::Multiplayer1Click() { ShowMessage("JA!!!"); }
