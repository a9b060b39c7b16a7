// @file guion.h
// The input script: what is held on the keyboard and the first joystick from each frame on.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trompezula {

// Everything a person holds in one frame; what it does not name is up or centred.
struct Instantanea {
  std::bitset<256> teclas;  // virtual-key codes held down
  std::int32_t eje_x = 0;   // joystick axes, raw: -32768..32767, 0 centred
  std::int32_t eje_y = 0;
  std::uint32_t botones = 0;  // bit k-1: joystick button k down
  bool operator==(const Instantanea&) const = default;
};

// One line of the script: held from `frame` on (1 is the first frame of the mode).
struct PasoDeGuion {
  std::uint64_t frame = 0;
  Instantanea estado;
};

struct Guion {
  std::vector<PasoDeGuion> pasos;  // frames strictly increasing

  // What is held in frame `frame`: the last line at or before it, or nothing before the first.
  Instantanea En(std::uint64_t frame) const;
};

// Where a script is malformed: its line number, from 1, and what is wrong there.
struct ErrorDeGuion {
  std::size_t linea = 0;
  std::string motivo;
};

// Reads a script's text. '#' starts a comment; blank lines are skipped; every other line is
// "FRAME TOKEN...", a token being a key code 1..255, jx=V, jy=V (-32768..32767) or jb=K (1..32).
std::variant<Guion, ErrorDeGuion> LeerGuion(std::string_view texto);

}  // namespace trompezula
