/*
 * Sets up the main window and answers its general events. FormCreate reads the options file when
 * it is used, then ticks the menus and applies the language and display mode. It creates the
 * boxers last. Closing leaves full screen and writes the options back in the order they were read.
 */
#include "main.h"

#include "clases.h"
#include "funciones.h"
#include "opciones.h"
#include "opciones_archivo.h"
#include "random.h"
#include "system.h"

namespace {
constexpr int VK_ESCAPE = 27;
constexpr int VK_P = 80;
}  // namespace

TForm1::TForm1(UsoDeOpciones uso) : uso_de_opciones_(uso) {
  CargarDiseno();
  DXSound1.Initialize();
  FormCreate();
}

void TForm1::FormCreate() {
  SetCaption("Trompezula");
  Randomize();
  if (uso_de_opciones_ == UsoDeOpciones::Usar) {
    // The values come in file order: speed, difficulty, full screen (1 on), and language (1
    // Spanish, 0 English).
    const ValoresOpciones leidos = opciones_.Leer();
    velocidad = leidos[0];
    dificultad = leidos[1];
    pantalla_completa = leidos[2] == 1;
    idioma = leidos[3];
  }

  Lenta1.Checked = velocidad == 1;
  Media1.Checked = velocidad == 2;
  Rpida1.Checked = velocidad == 3;
  Fcil1.Checked = dificultad == 1;
  Meda1.Checked = dificultad == 2;
  Difcil1.Checked = dificultad == 3;

  if (idioma == 1) {
    Espaol1.Checked = true;
    English1.Checked = false;
    Espaol1.Click();
  } else if (idioma == 0) {
    Espaol1.Checked = false;
    English1.Checked = true;
    English1.Click();
  }

  PantallaCompleta1.Checked = pantalla_completa;
  if (pantalla_completa)
    ActivarPantallaCompleta(DXDraw1, *this);
  else
    DesactivarPantallaCompleta(DXDraw1, *this);

  CrearBoxeadores(imagenes, sprites.Engine, jugador, enemigo);
}

bool TForm1::AlgunTemporizadorActivo() const {
  return dos_jug.Enabled() || DXTimer1.Enabled() || demo_timer.Enabled();
}

void TForm1::FormKeyDown(int key) {
  if (key == VK_ESCAPE) Close();
  if (key == VK_P) PausaP1.Click();
}

void TForm1::FormCloseQuery(bool& can_close) {
  DesactivarPantallaCompleta(DXDraw1, *this);
  if (uso_de_opciones_ == UsoDeOpciones::Usar)
    opciones_.Guardar({velocidad, dificultad, PantallaCompleta1.Checked ? 1 : 0, Espaol1.Checked ? 1 : 0});
  can_close = true;
}

// The check flips before the switch because CambiarPantalla unchecks it again when full screen is
// refused.
void TForm1::PantallaCompleta1Click() {
  if (PantallaCompleta1.Checked) {
    PantallaCompleta1.Checked = false;
    DesactivarPantallaCompleta(DXDraw1, *this);
  } else {
    PantallaCompleta1.Checked = true;
    ActivarPantallaCompleta(DXDraw1, *this);
  }
}

void TForm1::Salir1Click() { Close(); }

void TForm1::Acercade1Click() { MostrarAcercaDe(*this); }

void TForm1::DXDraw1InitializeSurface() {
  if (!AlgunTemporizadorActivo()) MostrarPortada(DXDraw1, imagenes);
}

void TForm1::DXDraw1MouseMove() {
  if (PantallaCompleta1.Checked) {
    // ShowCursor keeps a display count, shown from zero up. Calling until the count falls below
    // zero hides the cursor, and calling until it reaches zero shows it, whatever calls came
    // before.
    while (ShowCursor(false) >= 0) {
    }
  } else {
    while (ShowCursor(true) < 0) {
    }
  }
}

void MostrarAcercaDe(TForm1& form) {
  form.DXTimer1.SetEnabled(false);
  form.dos_jug.SetEnabled(false);
  form.demo_timer.SetEnabled(false);
  // Timer1 is left running while the game timers are off, so its next tick starts the demo.
  form.Timer1.SetEnabled(false);
  form.Timer1.SetEnabled(true);
  MostrarPantallaFija(form.DXDraw1, form.imagenes, "acerca", 125, 0);
}
