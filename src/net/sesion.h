// @file sesion.h
// An online match between two machines, with rollback: each side plays at once with its own
// commands and a prediction of the other's (the last it knows); when the real ones arrive and
// differ, the match goes back to the last frame both sides' commands confirm and is played
// again in the same tick. Only commands and checksums cross the network. No clock, socket or
// window here: the caller ticks it 60 times a second and carries its packets.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "match/partido.h"
#include "net/protocolo.h"

namespace trompezula {

// A side's six commands as one byte, as the packets carry them.
std::uint8_t EnBits(const Mandos& mandos);
Mandos DeBits(std::uint8_t bits);

// How far the match may run ahead of the other side's last known commands, in frames.
inline constexpr std::uint32_t kMaximoAdelanto = 8;
// A checksum of the confirmed match is exchanged every this many frames.
inline constexpr std::uint32_t kFramesEntreSumas = 30;

class SesionEnLinea {
 public:
  struct Ajustes {
    bool izquierdo = true;  // this side plays the left boxer: the host
    std::uint32_t semilla = 1;
    OpcionesDeJuego opciones;
    std::uint32_t retardo = 0;  // frames between a command and the frame it acts in, 0 to 2
  };

  enum class Estado { Jugando, EnPausa, Terminado, Desincronizado, Dejado, Fallo };

  // What one tick did.
  struct Paso {
    bool avanzo = false;       // a new frame was simulated
    std::uint32_t golpes = 0;  // punches to sound now: each landed punch once, re-simulated or not
    bool timbre = false;       // the bell of a confirmed end
  };

  // A frame both sides' commands confirm, in order: the match after it and what it did.
  using AlConfirmar = std::function<void(std::uint32_t frame, const Partido& partido, const Eventos& eventos,
                                         std::uint8_t izquierdo, std::uint8_t derecho)>;
  using Enviar = std::function<void(const Paquete& paquete, bool fiable)>;

  SesionEnLinea(const Ajustes& ajustes, Enviar enviar, AlConfirmar al_confirmar = {});

  // One tick of a sixtieth of a second with the local player's commands: catches up with what
  // arrived (rolling back where a prediction was wrong), plays the next frame unless too far
  // ahead of the other side or ahead in time, and sends this side's commands.
  Paso Avanzar(const Mandos& local);

  // A packet from the other side. One that breaks the protocol ends the match with Fallo.
  void Recibir(const Paquete& paquete);

  // P on this side: pauses (or resumes) both.
  void Pausar(bool en_pausa);
  // This side leaves: the other is told.
  void Dejar();
  // Sends, reliably, every command of this side the other has not acknowledged: what it needs
  // to confirm the frames this side has played, before a connection closes.
  void EntregarTodo() { EnviarEntradas(true); }

  Estado EstadoActual() const { return estado_; }
  // The newest simulated match: what the screen shows.
  const Partido& Actual() const { return actual_; }
  // The match after the last confirmed frame.
  const Partido& Confirmado() const { return confirmado_; }
  std::uint32_t FrameActual() const { return frame_actual_; }
  std::uint32_t FrameConfirmado() const { return frame_confirmado_; }
  // Frames played again at the last rollback, and the most at any.
  std::uint32_t UltimaVuelta() const { return ultima_vuelta_; }
  std::uint32_t MayorVuelta() const { return mayor_vuelta_; }
  // The frame whose checksums differed, for Desincronizado.
  std::uint32_t FrameDesincronizado() const { return frame_desincronizado_; }

  // Both sides' commands of every confirmed frame, left then right: the whole match to replay.
  const std::vector<std::array<std::uint8_t, 2>>& Historial() const { return historial_; }

  // A fault in this copy alone, as a test makes it: the confirmed match is changed.
  void Alterar(const std::function<void(Partido&)>& cambio) { cambio(confirmado_); }

 private:
  std::uint8_t Remoto(std::uint32_t frame) const;
  Eventos Simular(Partido& partido, std::uint32_t frame, std::uint8_t remoto) const;
  void Sonar(std::uint32_t frame, std::uint32_t golpes, Paso& paso);
  void Confirmar(Paso& paso);
  void VolverAtras(Paso& paso);
  bool DebeEsperar();
  void EnviarEntradas(bool fiable = false);
  void RecibirEntradas(const Entradas& entradas);
  void RecibirSuma(const SumaDeControl& suma);
  void CompararSuma(std::uint32_t frame);
  void Terminar(Estado estado, MotivoDeFin motivo, std::uint32_t frame);

  Ajustes ajustes_;
  Enviar enviar_;
  AlConfirmar al_confirmar_;
  Estado estado_ = Estado::Jugando;

  Partido confirmado_;
  Partido actual_;
  std::uint32_t frame_confirmado_ = 0;
  std::uint32_t frame_actual_ = 0;

  // By frame (index 0 unused): this side's commands, the other's as received, the other's as
  // used in `actual_`, and the punches already sounded.
  std::vector<std::uint8_t> locales_;
  std::vector<std::uint8_t> remotos_;
  std::vector<std::uint8_t> usados_;
  std::vector<std::uint32_t> sonados_;
  std::uint32_t remoto_hasta_ = 0;        // every remote command up to here is known
  std::uint32_t primer_error_ = 0;        // the first frame played on a wrong prediction; 0: none
  std::uint32_t recibido_por_el_otro_ = 0;  // the other side holds our commands up to here

  std::uint32_t frame_del_otro_ = 0;
  std::int32_t ventaja_del_otro_ = 0;
  std::uint32_t ticks_desde_espera_ = 0;
  std::uint32_t ticks_ = 0;

  std::map<std::uint32_t, std::uint64_t> sumas_propias_;
  std::map<std::uint32_t, std::uint64_t> sumas_del_otro_;

  std::uint32_t ultima_vuelta_ = 0;
  std::uint32_t mayor_vuelta_ = 0;
  std::uint32_t frame_desincronizado_ = 0;
  std::vector<std::array<std::uint8_t, 2>> historial_;
  std::uint32_t paquetes_en_este_tick_ = 0;
};

}  // namespace trompezula
