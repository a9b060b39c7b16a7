// @file protocolo.h
// What two copies of the game say to each other in an online match, and its exact bytes. Every
// packet comes from the internet: decoding checks every size and value, allocates nothing and
// never loops on a count the peer gives beyond the packet's own bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace trompezula {

inline constexpr std::uint16_t kVersionDelProtocolo = 1;
inline constexpr std::uint16_t kPuertoPorOmision = 7460;
// The inputs one packet carries at most: more than the frames a side may run ahead, so a lost
// packet costs nothing while later ones still carry its frames.
inline constexpr std::size_t kEntradasPorPaquete = 64;
inline constexpr std::size_t kLargoDeVersion = 16;

// The joiner introduces itself.
struct Saludo {
  std::uint16_t protocolo = kVersionDelProtocolo;
  std::array<char, kLargoDeVersion> version{};  // the program's version, NUL-padded
  bool operator==(const Saludo&) const = default;
};

// The host takes the joiner in: the match both will play.
struct Aceptado {
  std::uint16_t protocolo = kVersionDelProtocolo;
  std::array<char, kLargoDeVersion> version{};
  std::uint32_t semilla = 0;
  std::int32_t velocidad = 1;  // the host's speed wins
  std::uint8_t retardo = 0;    // frames of input delay both sides use
  bool operator==(const Aceptado&) const = default;
};

enum class Desacuerdo : std::uint8_t { Protocolo = 1, Version = 2 };

// The host turns the joiner away.
struct Rechazado {
  Desacuerdo motivo = Desacuerdo::Protocolo;
  std::array<char, kLargoDeVersion> version{};  // the host's own
  bool operator==(const Rechazado&) const = default;
};

// The sender's own commands, frame by frame from `primero`, one byte a frame; `recibido`, the
// newest frame up to which the sender holds every input of the receiver; `frame`, the newest
// frame the sender has simulated; `ventaja`, how many frames the sender thinks it is ahead.
struct Entradas {
  std::uint32_t primero = 0;
  std::uint8_t cuantas = 0;
  std::array<std::uint8_t, kEntradasPorPaquete> bits{};
  std::uint32_t recibido = 0;
  std::uint32_t frame = 0;
  std::int8_t ventaja = 0;
  bool operator==(const Entradas&) const = default;
};

// The checksum of the match after a confirmed frame.
struct SumaDeControl {
  std::uint32_t frame = 0;
  std::uint64_t suma = 0;
  bool operator==(const SumaDeControl&) const = default;
};

// P on either side pauses both.
struct Pausa {
  bool en_pausa = false;
  bool operator==(const Pausa&) const = default;
};

enum class MotivoDeFin : std::uint8_t { Dejado = 1, Desincronizado = 2, Fallo = 3 };

// The sender ends the online match.
struct Fin {
  MotivoDeFin motivo = MotivoDeFin::Dejado;
  std::uint32_t frame = 0;  // for a desync: the frame whose checksums differ
  bool operator==(const Fin&) const = default;
};

using Paquete = std::variant<Saludo, Aceptado, Rechazado, Entradas, SumaDeControl, Pausa, Fin>;

// A packet's bytes, in a buffer large enough for the largest.
struct Bytes {
  std::array<std::uint8_t, 96> datos{};
  std::size_t largo = 0;
  std::span<const std::uint8_t> Vista() const { return {datos.data(), largo}; }
};

Bytes Codificar(const Paquete& paquete);
// Nothing for bytes that are not exactly one well-formed packet.
std::optional<Paquete> Decodificar(std::span<const std::uint8_t> bytes);

// A version string as the packets carry it (cut to kLargoDeVersion), and back.
std::array<char, kLargoDeVersion> VersionEnPaquete(std::string_view version);
std::string_view VersionDePaquete(const std::array<char, kLargoDeVersion>& version);

}  // namespace trompezula
