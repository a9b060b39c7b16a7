// @file ventana.h
// The main window TForm1: it owns every component of the game and the one match value, and
// holds the handlers of its menu, keys and timers.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "match/partido.h"
#include "platform/dxdraw.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/menu.h"
#include "platform/sound.h"
#include "platform/timers.h"
#include "net/partida_en_linea.h"
#include "shell/grabacion.h"
#include "shell/opciones_archivo.h"

namespace trompezula {

class DibujoDelPartido;

class TForm1 : public TForm {
 public:
  // Creates the components with their designed settings (pictures, sounds, menu), opens the
  // sound device, then runs FormCreate.
  TForm1();
  ~TForm1() override;

  // Components, in the order the window declares them.
  TDXDraw DXDraw1{*this};
  TDXImageList imagenes;
  TDXTimer DXTimer1;  // the frame timer of whichever mode runs
  TMainMenu MainMenu1;
  TMenuItem Juego1, Empezar1, Salir1, Opciones1, Velocidad1, Dificultad1, PantallaCompleta1, Calumbreta1,
      Acercade1, Lenta1, Media1, Rpida1, Fcil1, Meda1, Difcil1, Ayuda1, Multiplayer1, N1, Idioma1, Espaol1,
      English1, N2, PausaP1, N2Jugadores1;
  TDXSound DXSound1;
  TDXWaveList DXWaveList1;
  TMenuItem Demo1;
  TTimer Timer1;  // the attract timer: the demo after 30 seconds with no mode running

  // The match of the whole run: each mode starts on the boxers as the last one left them.
  Partido partido;
  // Speed and difficulty as the menu stands: the next match starts with them.
  OpcionesDeJuego opciones;

  // The four values of the options file as the menu stands, and writing them.
  ValoresOpciones OpcionesDelMenu() const;
  void GuardarOpciones();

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

  // Online play, from the command line: waits for (or calls) the other player, then plays one
  // two-player match over the network; the host plays the left boxer.
  void JugarEnLinea(const PartidaEnLinea::Ajustes& ajustes);
  bool EnLinea() const { return en_linea_ != nullptr; }
  // Leaves an online match under way (the other side is told); true when there was one.
  bool DejarEnLinea();
  // The caption says when a match stands paused: by P or the menu, or while the window is not
  // the active one.
  void PonerTitulo();
  // Writes every match from now on to `archivo` as a script the simulator plays back; each match
  // then starts from a fresh match value, so that the script replays it exactly.
  void Grabar(std::string archivo);

 private:
  void CargarDiseno();
  void EmpezarModo(Modo modo);
  void TerminarPartido();
  void TerminarModo();
  void Sonar(const Eventos& eventos);
  bool Espanol() const { return Espaol1.Checked; }
  void GuardarGrabacion();
  void TickEnLinea();
  void EmpezoEnLinea();
  void TerminoEnLinea();

  ArchivoDeOpciones archivo_de_opciones_;
  std::unique_ptr<DibujoDelPartido> dibujo_;
  std::unique_ptr<PartidaEnLinea> en_linea_;
  bool en_linea_empezada_ = false;
  std::string titulo_en_linea_;
  std::string archivo_de_grabacion_;
  std::optional<Grabacion> grabacion_;
};

// Switch the display to full screen or to a window.
void ActivarPantallaCompleta(TDXDraw& pantalla, TForm1& form);
void DesactivarPantallaCompleta(TDXDraw& pantalla, TForm1& form);

// The language of the desktop's locale (LC_ALL, then LC_MESSAGES, then LANG, the first that is
// set): 0 (English) for "en..." and 1 (Spanish) for anything else or nothing.
std::int32_t IdiomaDelEntorno();

// Stops the game loops and shows the about screen.
void MostrarAcercaDe(TForm1& form);

}  // namespace trompezula
