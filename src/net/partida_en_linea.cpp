/*
 * Runs one online match through three phases. Abrir makes the transport listen or call. Atender
 * pumps received bytes into Recibir and, on the joiner, sends the greeting once connected. Recibir
 * settles that greeting: the host answers Aceptado or Rechazado, and Empezar builds the rollback
 * session from the agreed values. Tick then advances the session and turns its state into the
 * match's end. Terminar sets Terminada with a reason, while a session that ends with a result sets
 * Terminada and leaves the reason empty.
 */
#include "net/partida_en_linea.h"


namespace trompezula {

namespace {

// The input delay that keeps rollbacks short for a round trip: none on a local network, up to
// two frames across a continent.
std::uint32_t RetardoPara(std::uint32_t ida_y_vuelta_ms) { return std::min<std::uint32_t>(ida_y_vuelta_ms / 60, 2); }

std::string Rechazo(std::string_view suya, std::string_view propia) {
  return "refused: the other player runs version " + std::string(suya) + " of the game, this is " +
         std::string(propia);
}

// Reports whole seconds, truncated, and never less than Transporte::kLlamadaMs. 10000 ms reads "10
// s", and a limit of 0 reports the call's own time.
std::string NadieEn(std::uint32_t espera_ms) {
  return "no other player within " + std::to_string(std::max<std::uint32_t>(espera_ms, Transporte::kLlamadaMs) / 1000) + " s";
}

}  // namespace

std::string_view VersionDelPrograma() { return TROMPEZULA_VERSION; }

// The host listens on the port alone, and the joiner calls machine and port. When the transport
// cannot be made, the result is nullptr with whatever the transport wrote to error.
std::unique_ptr<PartidaEnLinea> PartidaEnLinea::Abrir(const Ajustes& ajustes, std::string& error) {
  std::unique_ptr<Transporte> transporte =
      ajustes.anfitrion ? Transporte::Escuchar(ajustes.destino.puerto, error)
                        : Transporte::Llamar(ajustes.destino.maquina, ajustes.destino.puerto, error);
  if (!transporte) return nullptr;
  return std::unique_ptr<PartidaEnLinea>(new PartidaEnLinea(ajustes, std::move(transporte)));
}

PartidaEnLinea::PartidaEnLinea(const Ajustes& ajustes, std::unique_ptr<Transporte> transporte)
    : ajustes_(ajustes), transporte_(std::move(transporte)) {}

// desde_ms_ is fixed on the first call, so the wait limit counts from the first servicing, not
// from Abrir. Packets are decoded and routed inside the transport's callback, so Recibir may
// already have changed the phase by the time the checks below run.
void PartidaEnLinea::Atender(std::uint32_t espera_ms, std::uint64_t ahora_ms) {
  if (fase_ == Fase::Terminada) return;
  if (!desde_ms_) desde_ms_ = ahora_ms;
  const Transporte::Suceso suceso = transporte_->Atender(espera_ms, [this](std::span<const std::uint8_t> bytes) {
    // Bytes that are not a packet of ours are dropped, whoever sent them.
    if (const auto paquete = Decodificar(bytes)) Recibir(*paquete);
  });
  // Only the joiner speaks first, once its call connects, and it sends the greeting reliably. The
  // host waits for the Saludo.
  if (suceso == Transporte::Suceso::Conectado && !ajustes_.anfitrion) {
    Saludo saludo;
    saludo.version = VersionEnPaquete(ajustes_.version);
    Enviar(saludo, true);
  }
  // A loss while still waiting ends the match as if nobody came. Once playing, it only marks
  // sin_conexion_, which Tick checks.
  if (suceso == Transporte::Suceso::Perdido) {
    if (fase_ == Fase::Esperando) return Terminar(NadieEn(ajustes_.espera_maxima_ms));
    // The other side may have closed after sending all this side still needs: the session
    // finds out at its next ticks.
    sin_conexion_ = true;
  }
  // With a limit of 10000, desde 5000 and ahora 15000, the match ends here. A limit of 0 waits
  // without end, and the check applies only while Esperando.
  if (fase_ == Fase::Esperando && ajustes_.espera_maxima_ms != 0 && ahora_ms - *desde_ms_ >= ajustes_.espera_maxima_ms)
    Terminar(NadieEn(ajustes_.espera_maxima_ms));
}

// Once playing, every packet goes to the session, and after the end nothing is handled. While
// waiting, each side acts only on the packets of its role: the host on a Saludo, the joiner on
// Aceptado or Rechazado. Anything else is ignored.
void PartidaEnLinea::Recibir(const Paquete& paquete) {
  if (fase_ == Fase::Jugando) return sesion_->Recibir(paquete);
  if (fase_ != Fase::Esperando) return;
  if (const auto* saludo = std::get_if<Saludo>(&paquete); saludo && ajustes_.anfitrion) {
    const std::string_view suya = VersionDePaquete(saludo->version);
    if (saludo->protocolo != kVersionDelProtocolo || suya != ajustes_.version) {
      Rechazado rechazo;
      rechazo.motivo = saludo->protocolo != kVersionDelProtocolo ? Desacuerdo::Protocolo : Desacuerdo::Version;
      rechazo.version = VersionEnPaquete(ajustes_.version);
      Enviar(rechazo, true);
      // The refusal is queued reliably before the transport closes with a 200 ms wait.
      transporte_->Cerrar(200);
      return Terminar(Rechazo(suya, ajustes_.version));
    }
    Aceptado aceptado;
    aceptado.version = VersionEnPaquete(ajustes_.version);
    aceptado.semilla = ajustes_.semilla;
    aceptado.velocidad = ajustes_.opciones.velocidad;
    // The delay comes from the host's measured round trip: 50 ms gives 0 frames, 90 ms gives 1,
    // and 150 ms or more gives 2. The joiner takes the same number from Aceptado.
    aceptado.retardo = static_cast<std::uint8_t>(RetardoPara(transporte_->IdaYVuelta()));
    Enviar(aceptado, true);
    // The host starts at once after sending Aceptado, without waiting for it to arrive.
    return Empezar(aceptado.semilla, aceptado.velocidad, aceptado.retardo);
  }
  if (const auto* aceptado = std::get_if<Aceptado>(&paquete); aceptado && !ajustes_.anfitrion) {
    const std::string_view suya = VersionDePaquete(aceptado->version);
    // The joiner checks the host's answer as well. On a mismatch it closes without sending
    // anything.
    if (aceptado->protocolo != kVersionDelProtocolo || suya != ajustes_.version) {
      transporte_->Cerrar(200);
      return Terminar(Rechazo(suya, ajustes_.version));
    }
    return Empezar(aceptado->semilla, aceptado->velocidad, aceptado->retardo);
  }
  if (const auto* rechazo = std::get_if<Rechazado>(&paquete); rechazo && !ajustes_.anfitrion)
    return Terminar(Rechazo(VersionDePaquete(rechazo->version), ajustes_.version));
}

void PartidaEnLinea::Empezar(std::uint32_t semilla, std::int32_t velocidad, std::uint32_t retardo) {
  semilla_ = semilla;
  // The options are rebuilt from the agreed speed, not taken from ajustes_.opciones.
  opciones_ = {velocidad, 1};
  retardo_ = retardo;
  // The session sends through this object's Enviar and reports confirmed frames through
  // al_confirmar. al_confirmar is read at each call, so it may be set after the match starts.
  sesion_ = std::make_unique<SesionEnLinea>(
      SesionEnLinea::Ajustes{ajustes_.anfitrion, semilla, opciones_, retardo},
      [this](const Paquete& p, bool fiable) { Enviar(p, fiable); },
      [this](std::uint32_t frame, const Partido& partido, const Eventos& eventos, std::uint8_t izq, std::uint8_t der) {
        if (al_confirmar) al_confirmar(frame, partido, eventos, izq, der);
      });
  fase_ = Fase::Jugando;
}

// confirmado is read before Avanzar, so that after a connection loss Tick can tell whether this
// tick confirmed any new frame.
SesionEnLinea::Paso PartidaEnLinea::Tick(const Mandos& local) {
  if (fase_ != Fase::Jugando) return {};
  const std::uint32_t confirmado = sesion_->FrameConfirmado();
  const SesionEnLinea::Paso paso = sesion_->Avanzar(local);
  using Estado = SesionEnLinea::Estado;
  switch (sesion_->EstadoActual()) {
    // With the connection gone, the match goes on while frames still confirm, and the first tick
    // that confirms none ends it. A pause without a connection ends the match at once.
    case Estado::Jugando:
      // Without a connection the match can only go on while what already arrived carries it.
      if (sin_conexion_ && sesion_->FrameConfirmado() == confirmado) Terminar("connection lost");
      break;
    case Estado::EnPausa:
      if (sin_conexion_) Terminar("connection lost");
      break;
    // A finished session leaves motivo_ empty, which marks a result rather than a failure.
    case Estado::Terminado:
      fase_ = Fase::Terminada;
      break;
    case Estado::Desincronizado:
      Terminar("desync at frame " + std::to_string(sesion_->FrameDesincronizado()));
      break;
    case Estado::Dejado:
      Terminar("the other player left the match");
      break;
    case Estado::Fallo:
      Terminar("the other player's program broke the rules of the connection");
      break;
  }
  return paso;
}

// Before the session exists this counts from frame 0, and retardo_ is 0 until Empezar. At frame
// 100 with a delay of 2, the next commands act in frame 103, matching where Avanzar stores them.
std::uint32_t PartidaEnLinea::FrameDelProximoMando() const {
  return (sesion_ ? sesion_->FrameActual() : 0) + 1 + retardo_;
}

// The session sends its Fin before the transport closes. The reason is recorded only if the match
// had not already ended, so an earlier reason is kept.
void PartidaEnLinea::Dejar(std::uint32_t espera_ms) {
  if (sesion_) sesion_->Dejar();
  transporte_->Cerrar(espera_ms);
  if (fase_ != Fase::Terminada) Terminar("left the match");
}

// Unlike Dejar, Cerrar asks the session to deliver everything still pending and records no reason.
void PartidaEnLinea::Cerrar(std::uint32_t espera_ms) {
  if (sesion_) sesion_->EntregarTodo();
  transporte_->Cerrar(espera_ms);
}

void PartidaEnLinea::Terminar(std::string motivo) {
  fase_ = Fase::Terminada;
  motivo_ = std::move(motivo);
}

// The encoded bytes live in a temporary, so the view given to the transport is valid only during
// this call.
void PartidaEnLinea::Enviar(const Paquete& paquete, bool fiable) {
  transporte_->Enviar(Codificar(paquete).Vista(), fiable);
}

}  // namespace trompezula
