#include "simulacion.h"

#include "application.h"
#include "headless_host.h"
#include "main.h"
#include "modos.h"
#include "opciones.h"
#include "random.h"

Simulacion::Simulacion(HeadlessHost& host, Modo modo, std::uint32_t semilla, std::int32_t velocidad_elegida,
                       std::int32_t dificultad_elegida)
    : host_(host), modo_(modo) {
  host_.active = true;  // a person's input counts only in the active window
  host_.keep_presented = false;
  Application.Initialize(host_);
  // Set before the window is made, as the options file would have set them.
  velocidad = velocidad_elegida;
  dificultad = dificultad_elegida;
  ventana_ = std::make_unique<TForm1>(UsoDeOpciones::Ninguno);
  RandSeed = semilla;
  switch (modo_) {
    case Modo::UnJugador:
      ventana_->Empezar1Click();
      break;
    case Modo::DosJugadores:
      ventana_->N2Jugadores1Click();
      break;
    case Modo::Demo:
      ventana_->Demo1Click();
      break;
  }
}

Simulacion::~Simulacion() = default;

bool Simulacion::EnCurso() const {
  switch (modo_) {
    case Modo::UnJugador:
      return modo_un_jugador;
    case Modo::DosJugadores:
      return modo_dos_jugadores;
    case Modo::Demo:
      return modo_demo;
  }
  return false;
}

void Simulacion::Frame(const Instantanea& entrada) {
  host_.keys = entrada.teclas;
  host_.joystick =
      JoystickReading{.attached = true, .x = entrada.eje_x, .y = entrada.eje_y, .buttons = entrada.botones};
  switch (modo_) {
    case Modo::UnJugador:
      ventana_->DXTimer1Timer();
      break;
    case Modo::DosJugadores:
      ventana_->dos_jugTimer();
      break;
    case Modo::Demo:
      ventana_->demo_timerTimer();
      break;
  }
}
