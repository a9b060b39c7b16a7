// The three game modes: how each starts, what one frame does, how a match ends, the pause
// toggle and the attract timer.
#include <iostream>

#include "platform/application.h"
#include "presentation/dibujo_partido.h"
#include "presentation/pantallas.h"
#include "presentation/pictures.h"
#include "shell/controles.h"
#include "shell/reemplazar_archivo.h"
#include "shell/ventana.h"

namespace trompezula {

namespace {
constexpr std::uint32_t kEsperaResultado = 5000;  // milliseconds the result stays on screen
}  // namespace

void TForm1::Empezar1Click() { EmpezarModo(Modo::UnJugador); }
void TForm1::N2Jugadores1Click() { EmpezarModo(Modo::DosJugadores); }
void TForm1::Demo1Click() { EmpezarModo(Modo::Demo); }

void TForm1::EmpezarModo(Modo modo) {
  DejarEnLinea();
  GuardarGrabacion();
  // The same mode started again keeps the frames' cadence; any other start begins a new one.
  const bool mismo_modo = DXTimer1.Enabled() && EnJuego(partido) && partido.modo == modo;
  if (!archivo_de_grabacion_.empty()) {
    // A fresh match, which the simulator replays exactly from its seed.
    partido = NuevoPartido(partido.azar.semilla);
    grabacion_.emplace(modo, partido.azar.semilla, opciones);
  }
  Sonar(Empezar(partido, modo, opciones));
  Timer1.SetEnabled(false);
  if (!mismo_modo) DXTimer1.SetEnabled(false);
  DXTimer1.SetEnabled(true);
  PonerTitulo();
}

void TForm1::Sonar(const Eventos& eventos) {
  for (std::uint32_t i = 0; i < eventos.golpes; ++i) DXWaveList1[kSonidoGolpe].Play();
  if (eventos.timbre) DXWaveList1[kSonidoTimbre].Play();
}

void TForm1::DXTimer1Timer() {
  if (en_linea_) return TickEnLinea();
  Host& host = Application.GetHost();
  const Mandos izquierdo = LeerMandos(host, ControlDe(partido.modo, true));
  const Mandos derecho = LeerMandos(host, ControlDe(partido.modo, false));
  if (grabacion_) grabacion_->Frame(izquierdo, derecho);
  const Eventos eventos = Avanzar(partido, izquierdo, derecho);
  Sonar(eventos);
  if (eventos.terminado) {
    GuardarGrabacion();
    TerminarPartido();
    return;
  }
  dibujo_->Frame(DXDraw1.Surface(), partido);
  DXDraw1.Flip();
}

// The demo returns to the title at once; a match shows its result for five seconds first,
// during which the window stays alive but the game waits.
void TForm1::TerminarPartido() {
  DXTimer1.SetEnabled(false);
  if (partido.final == Final::FinDeDemo) {
    DXDraw1.Flip();
    TerminarModo();
    return;
  }
  dibujo_->Resultado(DXDraw1.Surface(), partido);
  DXDraw1.Flip();
  Application.Hold(kEsperaResultado, [this] { TerminarModo(); });
}

void TForm1::TerminarModo() {
  MostrarPortada(DXDraw1, imagenes);
  Timer1.SetEnabled(true);
  PonerTitulo();
}

void TForm1::PausaP1Click() {
  if (en_linea_) {
    // Online, the network keeps being served: the session pauses both sides instead.
    if (SesionEnLinea* sesion = en_linea_->Sesion())
      sesion->Pausar(sesion->EstadoActual() != SesionEnLinea::Estado::EnPausa);
    return;
  }
  if (EnJuego(partido)) DXTimer1.SetEnabled(!DXTimer1.Enabled());
  PonerTitulo();
}

void TForm1::Grabar(std::string archivo) { archivo_de_grabacion_ = std::move(archivo); }

void TForm1::GuardarGrabacion() {
  if (!grabacion_) return;
  if (const std::error_code error = ReemplazarArchivo(archivo_de_grabacion_, grabacion_->Texto()))
    std::cerr << "trompezula: the match could not be recorded to " << archivo_de_grabacion_ << " ("
              << error.message() << ")\n";
  grabacion_.reset();
}

void TForm1::Timer1Timer() {
  if (!DXTimer1.Enabled()) Demo1.Click();
}

}  // namespace trompezula
