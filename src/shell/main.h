// @file main.h
// The main window TForm1: it owns every component of the game and holds the handlers of its
// menu, keys and timers.
#pragma once

#include "dxdraw.h"
#include "form.h"
#include "image_list.h"
#include "input.h"
#include "menu.h"
#include "opciones_archivo.h"
#include "sound.h"
#include "sprite_engine.h"
#include "timers.h"

// Whether the window keeps its options in the file "OPC": the game does; the simulator, which
// touches no file it was not given, does not, and plays with the options already set.
enum class UsoDeOpciones { Usar, Ninguno };

class TForm1 : public TForm {
 public:
  // Creates the components with their designed settings (pictures, sounds, menu), opens the
  // sound device, then runs FormCreate.
  explicit TForm1(UsoDeOpciones uso = UsoDeOpciones::Usar);

  // Components, in the order the window declares them.
  TDXDraw DXDraw1{*this};
  TDXImageList imagenes;
  TDXSpriteEngine sprites;
  TDXTimer DXTimer1;
  TDXInput entrada;
  TMainMenu MainMenu1;
  TMenuItem Juego1, Empezar1, Salir1, Opciones1, Velocidad1, Dificultad1, PantallaCompleta1, Calumbreta1,
      Acercade1, Lenta1, Media1, Rpida1, Fcil1, Meda1, Difcil1, Ayuda1, Multiplayer1, N1, Idioma1, Espaol1,
      English1, N2, PausaP1, N2Jugadores1;
  TDXSound DXSound1;
  TDXWaveList DXWaveList1;
  TDXInput entrada_2pl;
  TDXTimer dos_jug;
  TDXTimer demo_timer;
  TMenuItem Demo1;
  TTimer Timer1;

  void FormCreate();
  void FormKeyDown(int key);
  void FormCloseQuery(bool& can_close);
  void PantallaCompleta1Click();
  void Salir1Click();
  void Acercade1Click();
  void DXDraw1InitializeSurface();
  void DXDraw1MouseMove();

  // Game modes.
  void Empezar1Click();
  void N2Jugadores1Click();
  void Demo1Click();
  void PausaP1Click();
  void Multiplayer1Click();
  void Timer1Timer();
  void DXTimer1Timer();
  void dos_jugTimer();
  void demo_timerTimer();

  // Options and language.
  void Lenta1Click();
  void Media1Click();
  void Rpida1Click();
  void Fcil1Click();
  void Meda1Click();
  void Difcil1Click();
  void Espaol1Click();
  void English1Click();
  void Ayuda1Click();

  bool AlgunTemporizadorActivo() const;

 private:
  UsoDeOpciones uso_de_opciones_;
  ArchivoDeOpciones opciones_;

  void CargarDiseno();
  void CargarEntradas();
  void EmpezarPartido();
  void MoverYDibujar();
  void TerminarModo(bool& modo, TDXTimer& temporizador);
  bool TerminarSiAcabo(bool& modo, TDXTimer& temporizador);
};

// Switch the display to full screen or to a window.
void ActivarPantallaCompleta(TDXDraw& pantalla, TForm1& form);
void DesactivarPantallaCompleta(TDXDraw& pantalla, TForm1& form);

// Stops the game loops and shows the about screen.
void MostrarAcercaDe(TForm1& form);
