// The main window during an online match: the waiting screen, the match ticked through the
// rollback session, the caption with the round trip and the rollback depth, and the ends.
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/application.h"
#include "presentation/dibujo_partido.h"
#include "presentation/pantallas.h"
#include "presentation/pictures.h"
#include "shell/controles.h"
#include "shell/reemplazar_archivo.h"
#include "shell/ventana.h"

namespace trompezula {

namespace {

// Online matches are kept here, in the game's own folder; the newest this many.
constexpr const char* kCarpetaDeRepeticiones = "repeticiones";
constexpr std::size_t kRepeticionesGuardadas = 20;
constexpr std::uint32_t kDespedidaMs = 250;
constexpr std::uint32_t kEsperaResultado = 5000;

// UTC time as YYYYMMDD-HHMMSS. Behind the same prefix, file names sorted as text come out in the
// order they were written, and the pruning below relies on that.
std::string Marca() {
  const auto ahora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y%m%d-%H%M%S", std::gmtime(&ahora));
  return texto;
}

// Each local address is written as address:port, and the entries are separated by commas. When
// DireccionesLocales gives none, the text is only "port N", so the waiting note always names the
// port.
std::string Direcciones(std::uint16_t puerto) {
  std::string texto;
  for (const std::string& d : DireccionesLocales()) {
    if (!texto.empty()) texto += ", ";
    texto += d + ':' + std::to_string(puerto);
  }
  return texto.empty() ? "port " + std::to_string(puerto) : texto;
}

// Writes `texto` as the newest replay, and lets only the newest kRepeticionesGuardadas stay.
std::string GuardarRepeticion(const std::string& prefijo, const std::string& texto) {
  namespace fs = std::filesystem;
  // Errors in creating or listing the folder land in `error` and are ignored; only a failed write
  // shows, in the return value.
  std::error_code error;
  fs::create_directories(kCarpetaDeRepeticiones, error);
  const fs::path archivo = fs::path(kCarpetaDeRepeticiones) / (prefijo + Marca() + ".input");
  // ReemplazarArchivo returns an error code. Any error returns an empty string, which callers read
  // as nothing saved, and skips the pruning.
  if (ReemplazarArchivo(archivo, texto)) return {};
  // Only "online-" replays are counted, so desync reports are never pruned here.
  std::vector<fs::path> todas;
  for (const auto& entrada : fs::directory_iterator(kCarpetaDeRepeticiones, error))
    if (entrada.path().extension() == ".input" && entrada.path().filename().string().starts_with("online-"))
      todas.push_back(entrada.path());
  // Oldest first. With 23 replays, i runs from 0 to 2, so the three oldest go and 20 stay.
  std::sort(todas.begin(), todas.end());
  for (std::size_t i = 0; i + kRepeticionesGuardadas < todas.size(); ++i) fs::remove(todas[i], error);
  return archivo.string();
}

// Rebuilds the match as a two-player script from each stored frame's decoded left and right bits.
// The host's commands sit on the left keys and the joiner's on the right.
std::string Historial(const SesionEnLinea& sesion, std::uint32_t semilla, const OpcionesDeJuego& opciones,
                      const std::string& nota) {
  Grabacion grabacion(Modo::DosJugadores, semilla, opciones);
  for (const auto& [izquierdo, derecho] : sesion.Historial()) grabacion.Frame(DeBits(izquierdo), DeBits(derecho));
  return grabacion.Texto(nota);
}

}  // namespace

void TForm1::JugarEnLinea(const PartidaEnLinea::Ajustes& pedidos) {
  DejarEnLinea();
  // A copy, so the caller's settings stay as given. The seed and options come from this window's
  // match and menu.
  PartidaEnLinea::Ajustes ajustes = pedidos;
  ajustes.semilla = partido.azar.semilla;
  ajustes.opciones = opciones;
  // The host waits until the other player comes or Esc; a call gives up after ten seconds.
  ajustes.espera_maxima_ms = ajustes.anfitrion ? 0 : ajustes.espera_maxima_ms;
  std::string error;
  en_linea_ = PartidaEnLinea::Abrir(ajustes, error);
  // On failure nothing has changed yet: the timers and screen stay as they were, and only the
  // message shows.
  if (!en_linea_) {
    Application.ShowMessage(error);
    return;
  }
  en_linea_empezada_ = false;
  Timer1.SetEnabled(false);
  // The network is served in every frame, whether the window is active or not.
  DXTimer1.ActiveOnly = false;
  DXTimer1.SetEnabled(true);
  // The title screen is the backdrop of the waiting note until play begins.
  MostrarPortada(DXDraw1, imagenes);
  const std::string quien =
      ajustes.anfitrion ? Direcciones(en_linea_->Red().Puerto())
                        : ajustes.destino.maquina + ':' + std::to_string(ajustes.destino.puerto);
  Application.GetHost().SetNote(
      ajustes.anfitrion
          ? (Espanol() ? "Esperando al otro jugador en " : "Waiting for the other player on ") + quien +
                (Espanol() ? "  (Esc cancela)" : "  (Esc cancels)")
          : (Espanol() ? "Llamando a " : "Calling ") + quien + (Espanol() ? "  (Esc cancela)" : "  (Esc cancels)"));
  DXDraw1.Flip();
}

void TForm1::TickEnLinea() {
  Host& host = Application.GetHost();
  // The network is served before the phase is read, so a start or an end reached in this call is
  // acted on in the same tick.
  en_linea_->Atender(0, host.Ticks());
  if (en_linea_->FaseActual() == PartidaEnLinea::Fase::Jugando) {
    // en_linea_empezada_ is cleared in JugarEnLinea, so EmpezoEnLinea runs once, on the first
    // playing frame.
    if (!en_linea_empezada_) EmpezoEnLinea();
    // The host's flag picks the side: the host drives the left boxer and the joiner the right.
    const SesionEnLinea::Paso paso = en_linea_->Tick(LeerMandos(host, ControlEnLinea(en_linea_->Anfitrion())));
    Sonar({.golpes = paso.golpes, .timbre = paso.timbre});
    const SesionEnLinea& sesion = *en_linea_->Sesion();
    std::string titulo = std::string("Trompezula - ") + (Espanol() ? "en red: " : "online: ") +
                         std::to_string(en_linea_->IdaYVuelta()) + " ms, " + (Espanol() ? "vuelta " : "rollback ") +
                         std::to_string(sesion.UltimaVuelta());
    if (sesion.EstadoActual() == SesionEnLinea::Estado::EnPausa) titulo += Espanol() ? " - pausa" : " - paused";
    // The caption is rebuilt every frame but set only when its text changes.
    if (titulo != titulo_en_linea_) SetCaption(titulo_en_linea_ = titulo);
    // The screen shows the newest simulated frame; a result waits for the confirmed one.
    if (EnJuego(sesion.Actual())) {
      dibujo_->Frame(DXDraw1.Surface(), sesion.Actual());
      DXDraw1.Flip();
    }
  }
  // TerminoEnLinea empties en_linea_, so from then on DXTimer1Timer no longer routes here.
  if (en_linea_->FaseActual() == PartidaEnLinea::Fase::Terminada) TerminoEnLinea();
}

void TForm1::EmpezoEnLinea() {
  en_linea_empezada_ = true;
  const bool anfitrion = en_linea_->Anfitrion();
  // Index 0 is unused because speeds run from 1 to 3; any other value is shown as its number.
  const char* velocidades[] = {"", "lenta", "media", "rápida"};
  const char* speeds[] = {"", "slow", "medium", "fast"};
  const std::int32_t v = en_linea_->Opciones().velocidad;
  const std::string velocidad = v >= 1 && v <= 3 ? (Espanol() ? velocidades[v] : speeds[v]) : std::to_string(v);
  // Only the joiner's note carries the speed.
  Application.GetHost().SetNote(
      Espanol() ? std::string(anfitrion ? "En red: el boxeador naranja (izquierda) es tuyo"
                                        : "En red: el boxeador violeta (derecha) es tuyo; velocidad del anfitrión: ") +
                      (anfitrion ? "" : velocidad)
                : std::string(anfitrion ? "Online: you are the orange boxer (left)"
                                        : "Online: you are the violet boxer (right); the host's speed: ") +
                      (anfitrion ? "" : velocidad));
  Sonar({.timbre = true});
}

void TForm1::TerminoEnLinea() {
  // Moved out of en_linea_ first, so every later step runs as if no online match were on. The
  // object itself lives until this method returns.
  std::unique_ptr<PartidaEnLinea> terminada = std::move(en_linea_);
  DXTimer1.SetEnabled(false);
  // Back to the offline setting, where the loop runs only while the window is active.
  DXTimer1.ActiveOnly = true;
  Application.GetHost().SetNote({});
  titulo_en_linea_.clear();
  PonerTitulo();
  const SesionEnLinea* sesion = terminada->Sesion();
  // An empty reason together with a session means a finished match. Every other ending goes to the
  // message below.
  if (terminada->Motivo().empty() && sesion) {
    // A result both sides confirmed: kept as a replay, shown for five seconds.
    GuardarRepeticion("online-", Historial(*sesion, terminada->Semilla(), terminada->Opciones(), {}));
    terminada->Cerrar(kDespedidaMs);
    // Drawn from the confirmed frame rather than the newest simulated one.
    dibujo_->Frame(DXDraw1.Surface(), sesion->Confirmado());
    dibujo_->Resultado(DXDraw1.Surface(), sesion->Confirmado());
    DXDraw1.Flip();
    Application.Hold(kEsperaResultado, [this] { TerminarModo(); });
    return;
  }
  std::string motivo = terminada->Motivo();
  if (sesion && sesion->EstadoActual() == SesionEnLinea::Estado::Desincronizado) {
    // Never a silent split: both sides' commands go to a report that replays the match.
    const std::string informe = GuardarRepeticion("desync-", Historial(*sesion, terminada->Semilla(),
                                                                       terminada->Opciones(), motivo));
    // An empty path means the report was not written, and the message then gives only the reason.
    if (!informe.empty()) motivo += "; both players' commands are in " + informe;
  }
  terminada->Cerrar(kDespedidaMs);
  TerminarModo();
  Application.ShowMessage(motivo);
}

// Leaves a running match through Dejar and undoes what JugarEnLinea set, without showing the title
// or restarting Timer1. It returns true only when there was a match to leave.
bool TForm1::DejarEnLinea() {
  if (!en_linea_) return false;
  en_linea_->Dejar(kDespedidaMs);
  en_linea_.reset();
  DXTimer1.SetEnabled(false);
  DXTimer1.ActiveOnly = true;
  Application.GetHost().SetNote({});
  titulo_en_linea_.clear();
  PonerTitulo();
  return true;
}

}  // namespace trompezula
