/*
 * Wraps one ENet UDP connection for online play: `Escuchar` and `Llamar` each start the library,
 * build a one-peer host with two channels and hand it to a `Transporte`, whose destructor undoes
 * both. `Atender` pumps the host and passes packets from the single accepted peer to the caller.
 * `Enviar` sends on the reliable or the command channel. `Cerrar` asks for a graceful disconnect.
 * `DireccionesLocales` lists this machine's numeric IPv4 and IPv6 addresses.
 */
#include "net/transporte.h"

#include <enet/enet.h>

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#endif

#include <algorithm>

namespace trompezula {

namespace {

// Channel 0 takes reliable packets and channel 1 takes commands, which is why every host and call
// asks for two channels.
constexpr enet_uint8 kCanalFiable = 0;
constexpr enet_uint8 kCanalDeMandos = 1;
// No packet of ours comes near this: anything larger is refused before it is stored.
constexpr std::size_t kMayorPaquete = 256;
// Caps the bytes ENet will hold for a peer while they wait to be delivered.
constexpr std::size_t kMayorEspera = 4096;

ENetHost* Crear(const ENetAddress* direccion) {
  // One peer slot and two channels; the zero bandwidths leave ENet unthrottled.
  ENetHost* host = enet_host_create(direccion, 1, 2, 0, 0);
  if (!host) return nullptr;
  host->maximumPacketSize = kMayorPaquete;
  host->maximumWaitingData = kMayorEspera;
  return host;
}

// A zero limit keeps ENet's default retry count; setting the minimum and maximum alike means a
// peer that acknowledges nothing for `ms` milliseconds is dropped.
void Plazos(ENetPeer* peer, enet_uint32 ms) { enet_peer_timeout(peer, 0, ms, ms); }

}  // namespace

// Each connection starts the library and ends it: the system counts the starts (a socket
// library's start-up on Windows), so two connections at once are fine.
std::unique_ptr<Transporte> Transporte::Escuchar(std::uint16_t puerto, std::string& error) {
  if (enet_initialize() != 0) {
    error = "the network library could not start";
    return nullptr;
  }
  ENetAddress direccion{};
  direccion.host = ENET_HOST_ANY;
  direccion.port = puerto;
  ENetHost* host = Crear(&direccion);
  if (!host) {
    enet_deinitialize();
    error = "port " + std::to_string(puerto) + " is not free";
    return nullptr;
  }
  return std::unique_ptr<Transporte>(new Transporte(host, nullptr));
}

// Every failure after `enet_initialize` calls `enet_deinitialize`, so starts and ends stay
// balanced.
std::unique_ptr<Transporte> Transporte::Llamar(const std::string& anfitrion, std::uint16_t puerto, std::string& error) {
  if (enet_initialize() != 0) {
    error = "the network library could not start";
    return nullptr;
  }
  ENetAddress direccion{};
  // Debian's ENet speaks IPv4 only: an IPv6 address is refused plainly rather than looked up.
  if (anfitrion.find(':') != std::string::npos) {
    enet_deinitialize();
    error = "cannot call " + anfitrion + ": online play reaches IPv4 addresses and names only";
    return nullptr;
  }
  // Resolves a name or parses a dotted address; the ':' test above also refuses text like
  // "host:7000".
  if (enet_address_set_host(&direccion, anfitrion.c_str()) != 0) {
    enet_deinitialize();
    error = "no machine called " + anfitrion;
    return nullptr;
  }
  direccion.port = puerto;
  ENetHost* host = Crear(nullptr);
  // A failed host leaves `peer` null too, so one branch cleans up both failures.
  ENetPeer* peer = host ? enet_host_connect(host, &direccion, 2, 0) : nullptr;
  if (!peer) {
    if (host) enet_host_destroy(host);
    enet_deinitialize();
    error = "cannot call " + anfitrion;
    return nullptr;
  }
  // Until the other side answers, the longer call timeout applies; `Atender` shortens it on
  // connect.
  Plazos(peer, Transporte::kLlamadaMs);
  return std::unique_ptr<Transporte>(new Transporte(host, peer));
}

Transporte::~Transporte() {
  // Drops the peer without telling it; `Cerrar` is the way to say goodbye first.
  if (peer_) enet_peer_reset(peer_);
  enet_host_destroy(host_);
  enet_deinitialize();
}

Transporte::Suceso Transporte::Atender(std::uint32_t espera_ms,
                                       const std::function<void(std::span<const std::uint8_t>)>& recibir) {
  ENetEvent suceso;
  Suceso visto = Suceso::Nada;
  std::uint32_t espera = espera_ms;
  while (enet_host_service(host_, &suceso, espera) > 0) {
    // Only the first service call waits; the rest drain queued events without blocking.
    espera = 0;
    switch (suceso.type) {
      case ENET_EVENT_TYPE_CONNECT:
        // One other player only: a second caller is sent away.
        if (peer_ && peer_ != suceso.peer) {
          enet_peer_disconnect_now(suceso.peer, 0);
          break;
        }
        peer_ = suceso.peer;
        // Once connected, the peer counts as lost after the silence limit rather than the call
        // limit.
        Plazos(peer_, kSilencioMs);
        visto = Suceso::Conectado;
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (suceso.peer == peer_) {
          recibidos_ += suceso.packet->dataLength;
          // The span points into the packet, which is destroyed just below, so `recibir` must copy
          // what it keeps. Packets from any other peer are dropped unseen.
          recibir({suceso.packet->data, suceso.packet->dataLength});
        }
        enet_packet_destroy(suceso.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (suceso.peer == peer_) {
          peer_ = nullptr;
          // Returns at once, so events still queued wait for the next call.
          return Suceso::Perdido;
        }
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
  return visto;
}

void Transporte::Enviar(std::span<const std::uint8_t> bytes, bool fiable) {
  if (!Conectado()) return;
  ENetPacket* paquete =
      enet_packet_create(bytes.data(), bytes.size(), fiable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
  if (!paquete) return;
  // Once sent, the packet belongs to ENet; only a refused send leaves it to us, and only queued
  // bytes are counted.
  if (enet_peer_send(peer_, fiable ? kCanalFiable : kCanalDeMandos, paquete) != 0) {
    enet_packet_destroy(paquete);
    return;
  }
  enviados_ += bytes.size();
}

void Transporte::Cerrar(std::uint32_t espera_ms) {
  if (!peer_) return;
  // The disconnect goes out after the packets already queued.
  enet_peer_disconnect_later(peer_, 0);
  ENetEvent suceso;
  const enet_uint32 fin = enet_time_get() + espera_ms;
  // Polls in 10 ms steps until the peer confirms or time runs out; if it never confirms, `peer_`
  // stays set and the destructor resets it.
  while (peer_ && enet_time_get() < fin && enet_host_service(host_, &suceso, 10) >= 0) {
    if (suceso.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(suceso.packet);
    if (suceso.type == ENET_EVENT_TYPE_DISCONNECT && suceso.peer == peer_) peer_ = nullptr;
  }
}

std::uint16_t Transporte::Puerto() const { return host_->address.port; }

bool Transporte::Conectado() const { return peer_ && peer_->state == ENET_PEER_STATE_CONNECTED; }

std::uint32_t Transporte::IdaYVuelta() const { return peer_ ? peer_->roundTripTime : 0; }

std::vector<std::string> DireccionesLocales() {
  std::vector<std::string> direcciones;
  const auto anotar = [&direcciones](const sockaddr* sa) {
    char texto[NI_MAXHOST];
    // Any family other than IPv4 is sized as IPv6.
    const socklen_t largo = sa->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (getnameinfo(sa, largo, texto, sizeof texto, nullptr, 0, NI_NUMERICHOST) != 0) return;
    const std::string d = texto;
    // The loopback and link-local addresses are no use to another machine.
    if (d.starts_with("127.") || d == "::1" || d.starts_with("fe80")) return;
    // Keeps the first of repeated addresses, in the order found.
    if (std::ranges::find(direcciones, d) == direcciones.end()) direcciones.push_back(d);
  };
#ifdef _WIN32
  char nombre[256];
  addrinfo* lista = nullptr;
  // Here the addresses come from resolving the machine's own name.
  if (gethostname(nombre, sizeof nombre) == 0 && getaddrinfo(nombre, nullptr, nullptr, &lista) == 0) {
    for (const addrinfo* a = lista; a; a = a->ai_next) anotar(a->ai_addr);
    freeaddrinfo(lista);
  }
#else
  ifaddrs* lista = nullptr;
  if (getifaddrs(&lista) == 0) {
    // Entries with no address, or with a family other than IP, such as link-layer ones, are
    // skipped.
    for (const ifaddrs* a = lista; a; a = a->ifa_next)
      if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6)) anotar(a->ifa_addr);
    freeifaddrs(lista);
  }
#endif
  return direcciones;
}

}  // namespace trompezula
