// The simulator's own writing of a double, used where the C++ library cannot (the browser's
// build), against the library's std::to_chars: the traces must be the same byte for byte.
#include "sim/decimal_corto.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace trompezula {
namespace {

std::string ToChars(double valor) {
  std::array<char, 64> texto{};
  const auto [fin, error] = std::to_chars(texto.data(), texto.data() + texto.size(), valor);
  return {texto.data(), fin};
}

TEST(DecimalCorto, WritesWhatToCharsWrites) {
  // The game's own values (positions, animation counters that gather rounding), and the edges of
  // the choice between plain and exponent notation.
  constexpr double kValores[] = {0.0,     -0.0,    1.0,      135.0,  0.18,    1.7999999999999998,
                                 -2.5,    1e-5,    0.0001,   0.001,  100000,  123456,
                                 1e15,    1e16,    1e21,     1e22,   1e23,    0.1 + 0.2,
                                 5e-324,  1e-300,  1.5e300,  std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::min(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};
  for (const double valor : kValores) EXPECT_EQ(DecimalCorto(valor), ToChars(valor)) << ToChars(valor);
}

TEST(DecimalCorto, WritesWhatToCharsWritesForAnyDouble) {
  std::mt19937_64 azar(20261216);
  for (int i = 0; i < 20000; ++i) {
    const double valor = std::bit_cast<double>(azar());
    if (valor != valor) continue;  // NaN's payloads are not written
    ASSERT_EQ(DecimalCorto(valor), ToChars(valor)) << ToChars(valor);
  }
  std::uniform_real_distribution<double> en_el_ring(-1000.0, 1000.0);
  for (int i = 0; i < 20000; ++i) {
    const double valor = en_el_ring(azar);
    ASSERT_EQ(DecimalCorto(valor), ToChars(valor)) << ToChars(valor);
  }
}

}  // namespace
}  // namespace trompezula
