#include "soak/guion_al_azar.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace trompezula {
namespace {

// splitmix64: a long sequence from any 64-bit seed, in plain integer arithmetic.
class Azar {
 public:
  explicit Azar(std::uint64_t semilla) : estado_(semilla) {}
  // A number from 0 to n - 1.
  std::uint64_t Hasta(std::uint64_t n) {
    std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return (z ^ (z >> 31)) % n;
  }

 private:
  std::uint64_t estado_;
};

// A player's keys: each axis as a pair of opposite directions, and the two gloves. The left
// player's first keys of each pair and the right player's second walk them towards each other
// from where a match sets them up.
struct Teclado {
  int x[2], y[2], guantes[2];
};
// The left player's D A, S W and N M; the right player's keypad 6 4, 5 8 and F11 F12.
constexpr Teclado kIzquierdo = {{68, 65}, {83, 87}, {78, 77}};
constexpr Teclado kDerecho = {{102, 100}, {101, 104}, {122, 123}};
// Players mostly walk one way and turn back now and then, so they cross again and again; the
// way they walk is held one time in two, the other way one time in six, each glove one time in three.
constexpr std::uint64_t kVueltaX = 120, kVueltaY = 90;  // frames between turns
// A match is decided in frame 9004 at the latest.
constexpr std::uint64_t kUltimoFrame = 9100;

void Poner(std::string& guion, std::string_view antes, long long valor) {
  guion += antes;
  guion += std::to_string(valor);
}

}  // namespace

std::string GuionAlAzar(std::uint64_t semilla) {
  Azar azar(semilla);
  std::string guion = "# a random two-player match\n";
  for (std::uint64_t frame = 1; frame <= kUltimoFrame; frame += 1 + azar.Hasta(40)) {
    Poner(guion, "", static_cast<long long>(frame));
    const std::uint64_t x = frame / kVueltaX % 2, y = frame / kVueltaY % 2;
    for (const auto& [t, hacia] : {std::pair{kIzquierdo, 0u}, std::pair{kDerecho, 1u}}) {
      for (const int tecla : {t.x[x ^ hacia], t.y[y ^ hacia]})
        if (azar.Hasta(2) == 0) Poner(guion, " ", tecla);
      for (const int tecla : {t.x[x ^ hacia ^ 1], t.y[y ^ hacia ^ 1]})
        if (azar.Hasta(6) == 0) Poner(guion, " ", tecla);
      for (const int tecla : t.guantes)
        if (azar.Hasta(3) == 0) Poner(guion, " ", tecla);
    }
    if (azar.Hasta(8) == 0) Poner(guion, " ", static_cast<long long>(1 + azar.Hasta(255)));
    if (azar.Hasta(2) == 0) Poner(guion, " jx=", static_cast<long long>(azar.Hasta(65536)) - 32768);
    if (azar.Hasta(2) == 0) Poner(guion, " jy=", static_cast<long long>(azar.Hasta(65536)) - 32768);
    for (const int boton : {1, 2})
      if (azar.Hasta(3) == 0) Poner(guion, " jb=", boton);
    if (azar.Hasta(8) == 0) Poner(guion, " jb=", static_cast<long long>(1 + azar.Hasta(32)));
    guion += '\n';
  }
  return guion;
}

}  // namespace trompezula
