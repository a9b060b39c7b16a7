// @file traza.h
// The trace of a run: a CSV row per frame with the clock, every field of both boxers that the
// fight reads, and the sounds played in the frame.
#pragma once

#include <cstdint>
#include <string>

namespace trompezula {

struct Eventos;
struct Partido;

// The header line, without its line end.
std::string CabeceraDeTraza();

// The row of frame `frame`, without its line end: the match after it, and the sounds its events
// play ("golpe" for each punch landed, then "timbre"), joined by '+'. Booleans as 0/1, doubles in
// the shortest form that reads back to the same value.
std::string FilaDeTraza(std::uint64_t frame, const Partido& partido, const Eventos& eventos);

}  // namespace trompezula
