#include "net/sesion.h"

#include <algorithm>

namespace trompezula {

namespace {

// Packets from the other side handled between two ticks at the most: a flood costs nothing.
constexpr std::uint32_t kPaquetesPorTick = 8;
// Ticks between two waits of the side that runs ahead.
constexpr std::uint32_t kTicksEntreEsperas = 10;

template <class T>
void AlMenos(std::vector<T>& v, std::size_t largo) {
  if (v.size() < largo) v.resize(largo);
}

}  // namespace

std::uint8_t EnBits(const Mandos& m) {
  return static_cast<std::uint8_t>(m.arriba | m.abajo << 1 | m.izquierda << 2 | m.derecha << 3 | m.golpe_arriba << 4 |
                                   m.golpe_abajo << 5);
}

Mandos DeBits(std::uint8_t b) {
  return {(b & 1) != 0, (b & 2) != 0, (b & 4) != 0, (b & 8) != 0, (b & 16) != 0, (b & 32) != 0};
}

SesionEnLinea::SesionEnLinea(const Ajustes& ajustes, Enviar enviar, AlConfirmar al_confirmar)
    : ajustes_(ajustes), enviar_(std::move(enviar)), al_confirmar_(std::move(al_confirmar)) {
  ajustes_.retardo = std::min<std::uint32_t>(ajustes_.retardo, 2);
  confirmado_ = NuevoPartido(ajustes_.semilla);
  Empezar(confirmado_, Modo::DosJugadores, ajustes_.opciones);
  actual_ = confirmado_;
  // The first frames of the delay hold nothing, on both sides alike.
  locales_.assign(ajustes_.retardo + 1, 0);
  remotos_.assign(1, 0);
  usados_.assign(1, 0);
  sonados_.assign(1, 0);
}

std::uint8_t SesionEnLinea::Remoto(std::uint32_t frame) const {
  // Predicted: the other player holds what they held last.
  return remotos_[std::min(frame, remoto_hasta_)];
}

Eventos SesionEnLinea::Simular(Partido& partido, std::uint32_t frame, std::uint8_t remoto) const {
  const Mandos propio = DeBits(locales_[frame]);
  const Mandos otro = DeBits(remoto);
  return ajustes_.izquierdo ? trompezula::Avanzar(partido, propio, otro) : trompezula::Avanzar(partido, otro, propio);
}

void SesionEnLinea::Sonar(std::uint32_t frame, std::uint32_t golpes, Paso& paso) {
  AlMenos(sonados_, frame + 1);
  if (golpes > sonados_[frame]) {
    paso.golpes += golpes - sonados_[frame];
    sonados_[frame] = golpes;
  }
}

SesionEnLinea::Paso SesionEnLinea::Avanzar(const Mandos& local) {
  Paso paso;
  paquetes_en_este_tick_ = 0;
  ++ticks_;
  if (estado_ != Estado::Jugando) return paso;
  Confirmar(paso);
  if (estado_ != Estado::Jugando) return paso;

  const std::uint32_t siguiente = frame_actual_ + 1;
  if (siguiente > remoto_hasta_ + kMaximoAdelanto || DebeEsperar()) {
    if (ticks_ % 2 == 0) EnviarEntradas();
    return paso;
  }
  // This tick's commands act `retardo` frames from now.
  AlMenos(locales_, siguiente + ajustes_.retardo + 1);
  const std::uint8_t bits = EnBits(local);
  // Commands go out every other tick, and at once when they change: half the packets, and no
  // delay where it matters. Each packet repeats what the other side has not acknowledged.
  const bool cambio = bits != locales_[siguiente + ajustes_.retardo - 1];
  locales_[siguiente + ajustes_.retardo] = bits;
  AlMenos(usados_, siguiente + 1);
  usados_[siguiente] = Remoto(siguiente);
  const Eventos eventos = Simular(actual_, siguiente, usados_[siguiente]);
  frame_actual_ = siguiente;
  Sonar(siguiente, eventos.golpes, paso);
  paso.avanzo = true;
  Confirmar(paso);
  if (cambio || ticks_ % 2 == 0) EnviarEntradas();
  return paso;
}

void SesionEnLinea::Confirmar(Paso& paso) {
  const std::uint32_t hasta = std::min(frame_actual_, remoto_hasta_);
  while (frame_confirmado_ < hasta) {
    const std::uint32_t frame = frame_confirmado_ + 1;
    const Eventos eventos = Simular(confirmado_, frame, remotos_[frame]);
    frame_confirmado_ = frame;
    const std::uint8_t propio = locales_[frame];
    const std::uint8_t otro = remotos_[frame];
    historial_.push_back(ajustes_.izquierdo ? std::array{propio, otro} : std::array{otro, propio});
    if (al_confirmar_) al_confirmar_(frame, confirmado_, eventos, historial_.back()[0], historial_.back()[1]);
    if (frame % kFramesEntreSumas == 0) {
      sumas_propias_[frame] = Suma(confirmado_);
      enviar_(SumaDeControl{frame, sumas_propias_[frame]}, true);
      CompararSuma(frame);
      if (estado_ != Estado::Jugando) return;
    }
    // A punch that no prediction played sounds when its frame is confirmed, late but once.
    Sonar(frame, eventos.golpes, paso);
    paso.timbre |= eventos.timbre;
    if (eventos.terminado) {
      // The result comes from confirmed frames only. The other side may still lack this side's
      // last commands: they go once more, reliably.
      estado_ = Estado::Terminado;
      actual_ = confirmado_;
      frame_actual_ = frame;
      EntregarTodo();
      return;
    }
  }
  if (primer_error_ != 0) VolverAtras(paso);
}

void SesionEnLinea::VolverAtras(Paso& paso) {
  actual_ = confirmado_;
  for (std::uint32_t frame = frame_confirmado_ + 1; frame <= frame_actual_; ++frame) {
    usados_[frame] = Remoto(frame);
    Sonar(frame, Simular(actual_, frame, usados_[frame]).golpes, paso);
  }
  ultima_vuelta_ = frame_actual_ - frame_confirmado_;
  mayor_vuelta_ = std::max(mayor_vuelta_, ultima_vuelta_);
  primer_error_ = 0;
}

bool SesionEnLinea::DebeEsperar() {
  ++ticks_desde_espera_;
  if (frame_del_otro_ == 0 || ticks_desde_espera_ < kTicksEntreEsperas) return false;
  // Each side sees the other a latency behind; half the difference of the two views is how far
  // this side really runs ahead.
  const std::int64_t ventaja = std::int64_t{frame_actual_} - frame_del_otro_;
  if ((ventaja - ventaja_del_otro_) / 2 < 1) return false;
  ticks_desde_espera_ = 0;
  return true;
}

void SesionEnLinea::EnviarEntradas(bool fiable) {
  const auto ultimo = static_cast<std::uint32_t>(locales_.size() - 1);
  Entradas e;
  e.primero = recibido_por_el_otro_ + 1;
  e.cuantas = static_cast<std::uint8_t>(std::min<std::uint32_t>(ultimo - recibido_por_el_otro_, kEntradasPorPaquete));
  for (std::uint32_t i = 0; i < e.cuantas; ++i) e.bits[i] = locales_[e.primero + i];
  e.recibido = remoto_hasta_;
  e.frame = frame_actual_;
  e.ventaja = static_cast<std::int8_t>(
      std::clamp<std::int64_t>(std::int64_t{frame_actual_} - frame_del_otro_, -128, 127));
  enviar_(e, fiable);
}

void SesionEnLinea::Recibir(const Paquete& paquete) {
  if (estado_ != Estado::Jugando && estado_ != Estado::EnPausa) return;
  if (const auto* entradas = std::get_if<Entradas>(&paquete)) {
    RecibirEntradas(*entradas);
  } else if (const auto* suma = std::get_if<SumaDeControl>(&paquete)) {
    RecibirSuma(*suma);
  } else if (const auto* pausa = std::get_if<Pausa>(&paquete)) {
    estado_ = pausa->en_pausa ? Estado::EnPausa : Estado::Jugando;
  } else if (const auto* fin = std::get_if<Fin>(&paquete)) {
    frame_desincronizado_ = fin->frame;
    estado_ = fin->motivo == MotivoDeFin::Desincronizado ? Estado::Desincronizado
              : fin->motivo == MotivoDeFin::Fallo        ? Estado::Fallo
                                                          : Estado::Dejado;
  }
  // A greeting that arrives late, twice or out of place changes nothing.
}

void SesionEnLinea::RecibirEntradas(const Entradas& e) {
  if (++paquetes_en_este_tick_ > kPaquetesPorTick) return;
  // No command can be for a frame further on than the other side may have reached.
  const std::uint64_t limite = std::uint64_t{frame_actual_} + kMaximoAdelanto + ajustes_.retardo + kEntradasPorPaquete;
  for (std::uint32_t i = 0; i < e.cuantas; ++i) {
    const std::uint64_t frame = std::uint64_t{e.primero} + i;
    if (frame > limite || frame > remoto_hasta_ + 1) break;  // a gap: a later packet fills it
    const auto f = static_cast<std::uint32_t>(frame);
    if (f <= remoto_hasta_) {
      // A command once sent is final: one that changes is a broken or lying peer.
      if (remotos_[f] != e.bits[i]) return Terminar(Estado::Fallo, MotivoDeFin::Fallo, f);
      continue;
    }
    AlMenos(remotos_, f + 1);
    remotos_[f] = e.bits[i];
    remoto_hasta_ = f;
    if (f <= frame_actual_ && usados_[f] != e.bits[i] && primer_error_ == 0) primer_error_ = f;
  }
  const auto enviados = static_cast<std::uint32_t>(locales_.size() - 1);
  recibido_por_el_otro_ = std::max(recibido_por_el_otro_, std::min(e.recibido, enviados));
  frame_del_otro_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(e.frame, limite));
  ventaja_del_otro_ = e.ventaja;
}

void SesionEnLinea::RecibirSuma(const SumaDeControl& suma) {
  if (suma.frame == 0 || suma.frame % kFramesEntreSumas != 0) return Terminar(Estado::Fallo, MotivoDeFin::Fallo, 0);
  // Only a few checksums ahead of this side are kept: the rest would be a flood.
  if (suma.frame > frame_confirmado_ + kEntradasPorPaquete * 2 || sumas_del_otro_.size() >= 8) return;
  sumas_del_otro_[suma.frame] = suma.suma;
  CompararSuma(suma.frame);
}

void SesionEnLinea::CompararSuma(std::uint32_t frame) {
  const auto propia = sumas_propias_.find(frame);
  const auto del_otro = sumas_del_otro_.find(frame);
  if (propia == sumas_propias_.end() || del_otro == sumas_del_otro_.end()) return;
  const bool iguales = propia->second == del_otro->second;
  sumas_propias_.erase(propia);
  sumas_del_otro_.erase(del_otro);
  if (!iguales) Terminar(Estado::Desincronizado, MotivoDeFin::Desincronizado, frame);
}

void SesionEnLinea::Pausar(bool en_pausa) {
  if (estado_ != Estado::Jugando && estado_ != Estado::EnPausa) return;
  estado_ = en_pausa ? Estado::EnPausa : Estado::Jugando;
  enviar_(Pausa{en_pausa}, true);
}

void SesionEnLinea::Dejar() {
  if (estado_ != Estado::Jugando && estado_ != Estado::EnPausa) return;
  Terminar(Estado::Dejado, MotivoDeFin::Dejado, frame_actual_);
}

void SesionEnLinea::Terminar(Estado estado, MotivoDeFin motivo, std::uint32_t frame) {
  estado_ = estado;
  frame_desincronizado_ = frame;
  enviar_(Fin{motivo, frame}, true);
}

}  // namespace trompezula
