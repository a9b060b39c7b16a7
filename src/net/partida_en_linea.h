// @file partida_en_linea.h
// One online match from the first call to its end: the connection, the greeting that checks
// both programs agree and fixes the match (the host's seed and speed, the input delay from the
// round trip), then the rollback session, ticked by the caller sixty times a second. Neither
// waits nor sleeps unless asked to: the game's window services it from its own loop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/destino.h"
#include "net/sesion.h"
#include "net/transporte.h"

namespace trompezula {

// The program's version, as the greeting compares it.
std::string_view VersionDelPrograma();

class PartidaEnLinea {
 public:
  struct Ajustes {
    bool anfitrion = true;  // the host listens and plays the left boxer
    Destino destino;        // the port to listen on, or the machine and port to call
    std::uint32_t semilla = 1;       // the host's: the joiner takes it
    OpcionesDeJuego opciones;        // the host's speed wins
    std::uint32_t espera_maxima_ms = 10000;  // for the other side to appear; 0: no limit
    std::string_view version = VersionDelPrograma();
  };

  enum class Fase { Esperando, Jugando, Terminada };

  // Starts listening or calling; nothing, with `error` said, when the network refuses.
  static std::unique_ptr<PartidaEnLinea> Abrir(const Ajustes& ajustes, std::string& error);

  // Handles what the network brought, waiting up to `espera_ms` for it. `ahora_ms` is the
  // caller's clock, for the time allowed to find the other side.
  void Atender(std::uint32_t espera_ms, std::uint64_t ahora_ms);
  // One tick of the match, while Jugando.
  SesionEnLinea::Paso Tick(const Mandos& local);
  // Leaves the match; the other side is told, and the connection closes within `espera_ms`.
  void Dejar(std::uint32_t espera_ms);
  // Closes the connection once the match is over, letting the last packets go first.
  void Cerrar(std::uint32_t espera_ms);

  Fase FaseActual() const { return fase_; }
  bool Anfitrion() const { return ajustes_.anfitrion; }
  // Why the match ended, in one line ("connection lost", "desync at frame 930", ...); empty
  // when it ended with a result.
  const std::string& Motivo() const { return motivo_; }
  // The session, once the greeting is done.
  SesionEnLinea* Sesion() { return sesion_.get(); }
  const SesionEnLinea* Sesion() const { return sesion_.get(); }
  // The match as agreed: the host's seed and speed, and the input delay.
  std::uint32_t Semilla() const { return semilla_; }
  const OpcionesDeJuego& Opciones() const { return opciones_; }
  std::uint32_t Retardo() const { return retardo_; }
  // The frame the next local commands will act in.
  std::uint32_t FrameDelProximoMando() const;
  std::uint32_t IdaYVuelta() const { return transporte_->IdaYVuelta(); }
  const Transporte& Red() const { return *transporte_; }

  // Called for every confirmed frame, as the session's own.
  SesionEnLinea::AlConfirmar al_confirmar;

 private:
  PartidaEnLinea(const Ajustes& ajustes, std::unique_ptr<Transporte> transporte);
  void Recibir(const Paquete& paquete);
  void Empezar(std::uint32_t semilla, std::int32_t velocidad, std::uint32_t retardo);
  void Terminar(std::string motivo);
  void Enviar(const Paquete& paquete, bool fiable);

  Ajustes ajustes_;
  std::unique_ptr<Transporte> transporte_;
  std::unique_ptr<SesionEnLinea> sesion_;
  Fase fase_ = Fase::Esperando;
  std::string motivo_;
  std::optional<std::uint64_t> desde_ms_;
  bool sin_conexion_ = false;
  std::uint32_t semilla_ = 0;
  OpcionesDeJuego opciones_;
  std::uint32_t retardo_ = 0;
};

}  // namespace trompezula
