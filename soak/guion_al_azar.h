// @file guion_al_azar.h
// Random input scripts for the soak, made from a number alone: the same on every machine.
#pragma once

#include <cstdint>
#include <string>

namespace trompezula {

// The script of a two-player match from `semilla`, in trompezula-sim's script language: both
// players' keys, stray keys, the joystick's axes and buttons, changing every few frames until
// past the longest match.
std::string GuionAlAzar(std::uint64_t semilla);

}  // namespace trompezula
