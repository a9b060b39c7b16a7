// @file transporte.h
// The one connection of an online match: UDP on one port through ENet, with a reliable channel
// for what must arrive and an unreliable one for commands, which are sent again until
// acknowledged anyway. It keeps the connection alive, measures the round trip and notices a
// peer that has gone silent. Nothing else of the game goes through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace trompezula {

class Transporte {
 public:
  // Silence after which the connection counts as lost.
  static constexpr std::uint32_t kSilencioMs = 5000;
  // How long a call waits for an answer.
  static constexpr std::uint32_t kLlamadaMs = 10000;

  // Listens on `puerto` for one other player; nothing when the port cannot be had (`error` says why).
  static std::unique_ptr<Transporte> Escuchar(std::uint16_t puerto, std::string& error);
  // Calls `anfitrion` (a name or an address) on `puerto`.
  static std::unique_ptr<Transporte> Llamar(const std::string& anfitrion, std::uint16_t puerto, std::string& error);
  ~Transporte();
  Transporte(const Transporte&) = delete;
  Transporte& operator=(const Transporte&) = delete;

  enum class Suceso { Nada, Conectado, Perdido };
  // Waits up to `espera_ms` for the network, passing each packet that arrives to `recibir`;
  // says when the other side connected or the connection was lost.
  Suceso Atender(std::uint32_t espera_ms, const std::function<void(std::span<const std::uint8_t>)>& recibir);
  void Enviar(std::span<const std::uint8_t> bytes, bool fiable);
  // Sends what is queued and lets the other side know this one is leaving, waiting at most
  // `espera_ms` for the reliable packets to be acknowledged.
  void Cerrar(std::uint32_t espera_ms);

  bool Conectado() const;
  // The port this side uses: the one asked for, or the one the system chose for 0.
  std::uint16_t Puerto() const;
  std::uint32_t IdaYVuelta() const;  // the round trip, in milliseconds
  std::uint64_t BytesEnviados() const { return enviados_; }
  std::uint64_t BytesRecibidos() const { return recibidos_; }

 private:
  Transporte(_ENetHost* host, _ENetPeer* peer) : host_(host), peer_(peer) {}
  _ENetHost* host_;
  _ENetPeer* peer_;  // the other player, once connected (or being called)
  std::uint64_t enviados_ = 0;
  std::uint64_t recibidos_ = 0;
};

// This machine's own addresses, for the host to tell the other player.
std::vector<std::string> DireccionesLocales();

}  // namespace trompezula
