// @file decimal_corto.h
// A double as the shortest decimal text that reads back as the same double, in plain or exponent
// notation, whichever is shorter (plain on a tie): what std::to_chars writes, for the C++ library
// that lacks it for doubles (emscripten's), so that every build writes the same traces.
#pragma once

#include <string>

namespace trompezula {

std::string DecimalCorto(double valor);

}  // namespace trompezula
