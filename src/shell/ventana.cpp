/*
 * Runs the main window's life and its handlers. The constructor loads the designed components,
 * makes the match drawer, opens sound and calls FormCreate, which seeds the match, reads the
 * options file and copies it into the menu and the display. Closing goes through FormCloseQuery,
 * which writes the options as the menu stands. The menu checkmarks hold the state, and
 * OpcionesDelMenu and Espanol read them back.
 */
#include "shell/ventana.h"

#include <filesystem>

#include "platform/application.h"
#include "platform/virtual_key_codes.h"
#include "presentation/dibujo_partido.h"
#include "presentation/pantallas.h"

namespace trompezula {

TForm1::TForm1() {
  CargarDiseno();
  // dibujo_ is made after CargarDiseno because it takes `imagenes`, which CargarDiseno fills.
  dibujo_ = std::make_unique<DibujoDelPartido>(imagenes);
  DXSound1.Initialize();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  SetCaption("Trompezula");
  // The generator is seeded once, from the time of day.
  partido = NuevoPartido(Application.GetHost().MillisecondsSinceMidnightUtc());
  // A first run speaks the desktop's language; saved options always win.
  ValoresOpciones primera_vez = kOpcionesIniciales;
  // Only slot 3, the language, comes from the desktop. When a file is already on disk, Leer
  // returns that file's values instead.
  primera_vez[3] = IdiomaDelEntorno();
  const ValoresOpciones valores = archivo_de_opciones_.Leer(primera_vez);
  opciones = {valores[0], valores[1]};
  const bool pantalla_completa = valores[2] == 1;
  const std::int32_t idioma = valores[3];

  // A saved speed or difficulty outside 1..3 leaves none of its three items checked.
  Lenta1.Checked = opciones.velocidad == 1;
  Media1.Checked = opciones.velocidad == 2;
  Rpida1.Checked = opciones.velocidad == 3;
  Fcil1.Checked = opciones.dificultad == 1;
  Meda1.Checked = opciones.dificultad == 2;
  Difcil1.Checked = opciones.dificultad == 3;

  // Click runs the language handler so that the captions follow. A value other than 0 or 1 changes
  // neither item, which leaves Spanish checked as designed.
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
}

void TForm1::FormKeyDown(int key) {
  // Esc while waiting for the other player only cancels the wait.
  if (key == vk::kEscape && en_linea_ && en_linea_->FaseActual() == PartidaEnLinea::Fase::Esperando) {
    DejarEnLinea();
    TerminarModo();
    return;
  }
  if (key == vk::kEscape) Close();
  if (key == 'P') PausaP1.Click();
}

void TForm1::FormCloseQuery(bool& can_close) {
  // Online play is left first, so the other side is told before the rest of the shutdown.
  // can_close is always set, since a failed save only prints a line.
  DejarEnLinea();
  GuardarGrabacion();
  DesactivarPantallaCompleta(DXDraw1, *this);
  GuardarOpciones();
  can_close = true;
}

ValoresOpciones TForm1::OpcionesDelMenu() const {
  // Spanish is written as 1 and anything else as 0. For example, a file holding language 7 leaves
  // Spanish checked from the design, so 1 is written back.
  return {opciones.velocidad, opciones.dificultad, PantallaCompleta1.Checked ? 1 : 0, Espaol1.Checked ? 1 : 0};
}

void TForm1::GuardarOpciones() { archivo_de_opciones_.Guardar(OpcionesDelMenu()); }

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
  // The title picture is drawn only while no mode's frame timer runs.
  if (!DXTimer1.Enabled()) MostrarPortada(DXDraw1, imagenes);
}

void TForm1::DXDraw1MouseMove() {
  if (PantallaCompleta1.Checked) {
    // ShowCursor returns a count. The loops push it below zero to hide the cursor in full screen,
    // or up to zero or more to show it, however many calls came before.
    while (Application.ShowCursor(false) >= 0) {
    }
  } else {
    while (Application.ShowCursor(true) < 0) {
    }
  }
}

void TForm1::Ayuda1Click() {
  // Help that cannot open says where it is, or that it is missing.
  namespace fs = std::filesystem;
  std::error_code error;
  // The absolute path is used only in the messages; OpenDocument is still given the relative name.
  const fs::path ayuda = fs::absolute("ayuda.htm", error);
  if (!fs::is_regular_file(ayuda, error)) {
    Application.ShowMessage((Espanol() ? "Falta el documento de ayuda " : "The help document is missing: ") +
                            ayuda.string());
    return;
  }
  if (!Application.OpenDocument("ayuda.htm"))
    Application.ShowMessage((Espanol() ? "No hay programa para abrir la ayuda; está en " :
                                         "No program to open the help with; it is at ") +
                            ayuda.string());
}

void TForm1::PonerTitulo() {
  if (en_linea_) return;  // online play has a caption of its own
  // Paused means a match is under way and either its frame timer is stopped or its window is not
  // active.
  const bool en_pausa = EnJuego(partido) && (!DXTimer1.Enabled() || !Application.GetHost().WindowActive());
  SetCaption(!en_pausa ? "Trompezula" : Espanol() ? "Trompezula - pausa" : "Trompezula - paused");
}

void TForm1::Multiplayer1Click() { Application.ShowMessage("JA!!!"); }

void MostrarAcercaDe(TForm1& form) {
  form.DejarEnLinea();
  form.DXTimer1.SetEnabled(false);
  form.Timer1.SetEnabled(false);
  form.Timer1.SetEnabled(true);
  MostrarAcercaDe(form.DXDraw1, form.imagenes);
  form.PonerTitulo();
}

}  // namespace trompezula
