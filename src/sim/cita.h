// @file cita.h
// Text from outside (a word of the command line, a token of a script, a file name) as an error
// line shows it: short, and with no byte a terminal would act on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trompezula {

// How much of a bad token an error line quotes.
inline constexpr std::size_t kLargoDeCita = 60;

// `texto` between single quotes: at most `largo` of its bytes, those outside printable ASCII
// written \xNN and a backslash written \\, then "..." when some were left out.
std::string Citado(std::string_view texto, std::size_t largo = kLargoDeCita);

}  // namespace trompezula
