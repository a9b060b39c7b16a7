// @file opciones_texto.h
// The text of the options file "OPC": four decimal lines (speed, difficulty, full screen,
// language) turned into values and back, with no file in sight.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace trompezula {

// The four values in line order: speed, difficulty, full screen, language.
using ValoresOpciones = std::array<std::int32_t, 4>;

// What a first run writes, and what a line takes when its value cannot be understood: slow,
// easy, windowed, Spanish.
inline constexpr ValoresOpciones kOpcionesIniciales = {1, 1, 0, 1};

// Reads the four values as the game always has: blanks and line ends before a value are skipped;
// a value is the next run of at most 32 characters above the blank; the rest of its line is
// skipped up to the CR and one LF after it (an LF alone ends no line). Past the end of the text,
// or past a character 26, every value is 0. A run that is not a 32-bit decimal integer gives that
// line's first-run value. So four values on one line ("2 3 1 0") read as the first and three 0s.
// A UTF-8 byte-order mark at the very start, which some editors add, is skipped.
ValoresOpciones LeerValores(std::string_view texto);

// The four values as the file holds them: one decimal integer a line, each ended by CR LF.
std::string EscribirValores(const ValoresOpciones& valores);

}  // namespace trompezula
