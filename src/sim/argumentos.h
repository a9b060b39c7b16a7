// @file argumentos.h
// The simulator's command line: which mode to play, for how long, with what seed and options,
// from which input script, and what to write.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "match/partido.h"
#include "net/destino.h"

namespace trompezula {

// The back surface written as a BMP after frame `frame`.
struct Foto {
  std::uint64_t frame = 0;
  std::string archivo;
};

// A two-player match played against another copy over the network: this side hosts (listening
// on the port) or joins (calling the machine on the port).
struct EnRed {
  bool anfitrion = true;
  Destino destino;
};

struct Argumentos {
  Modo modo = Modo::Demo;
  std::optional<EnRed> red;
  std::optional<std::uint64_t> frames;  // none: until the mode ends
  std::uint32_t semilla = 1;
  OpcionesDeJuego opciones;
  std::string guion;  // the input script; empty when none was given
  std::string traza;  // the trace file, "-" for standard output; empty when none was given
  std::vector<Foto> fotos;
};

// What is wrong with a command line, in a few words.
struct ErrorDeUso {
  std::string motivo;
};

inline constexpr std::string_view kUso =
    "usage: trompezula-sim one|two|demo [--frames N] [--seed S] [--speed V] [--difficulty D] "
    "[--input FILE] [--trace FILE] [--shot N:FILE.bmp]... | "
    "trompezula-sim two --host PORT|--join HOST:PORT [--input FILE] [--trace FILE] [--frames N]";

// Reads the arguments that follow the program's name.
std::variant<Argumentos, ErrorDeUso> LeerArgumentos(std::span<const std::string_view> argumentos);

}  // namespace trompezula
