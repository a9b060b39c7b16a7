// @file traza.h
// The trace of a run: a CSV row per frame with the clock, every field of both boxers that the
// fight reads, and the sounds played in the frame.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class TBoxeador;

// The header line, without its line end.
std::string CabeceraDeTraza();

// One row, without its line end: booleans as 0/1, doubles in the shortest form that reads back
// to the same value, the sounds' names joined by '+'.
std::string FilaDeTraza(std::uint64_t frame, std::int32_t tiempo, std::int32_t minutos, const TBoxeador& izquierdo,
                        const TBoxeador& derecho, std::span<const std::string> sonidos);
