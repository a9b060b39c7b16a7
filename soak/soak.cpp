// trompezula-soak: the game played for a long time in one process, as by a player who leaves it
// running: demos back to back, or two-player matches driven by random input scripts. Built under
// the sanitizers, which end it at the first fault; it fails when the live heap grows from one
// demo or match to the next.
//   trompezula-soak demo FRAMES    demos from seeds 1, 2, ... until FRAMES frames have run
//   trompezula-soak two MATCHES    two-player matches, match k from seed k and a script made from k
#include <sanitizer/allocator_interface.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string_view>

#include "sim/entero.h"
#include "sim/guion.h"
#include "sim/simulacion.h"
#include "soak/guion_al_azar.h"

using namespace trompezula;

namespace {

// The speeds the demos and matches take in turn: the menu's three and values a hand-edited
// options file may hold.
constexpr std::int32_t kVelocidades[] = {1, 2, 3, 0, -1, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()};

std::int32_t VelocidadDe(std::uint64_t k) { return kVelocidades[k % std::size(kVelocidades)]; }

// Memory as each demo or match ends: the live heap, which the sanitizer's allocator counts
// exactly (what it holds back to catch late uses is not live), and the peak resident size.
struct Memoria {
  std::size_t vivo_primero = 0, vivo_mayor = 0;  // bytes: after the first, and most after any later one
  long pico_primero = 0;                         // KB
  std::uint64_t medidas = 0;

  void Medir() {
    const std::size_t vivo = __sanitizer_get_current_allocated_bytes();
    if (++medidas == 1) {
      vivo_primero = vivo;
      pico_primero = PicoKb();
    } else {
      vivo_mayor = std::max(vivo_mayor, vivo);
    }
  }
  static long PicoKb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
  }
};

// Plays until `frames` frames have run, a new demo from the next seed and speed whenever one ends.
std::uint64_t Demos(std::uint64_t frames, Memoria& memoria) {
  Simulacion simulacion(Modo::Demo, 1, {VelocidadDe(1), 1});
  std::uint64_t demos = 1;
  const Instantanea nada;
  for (std::uint64_t frame = 0; frame < frames; ++frame) {
    if (!simulacion.EnCurso()) {
      memoria.Medir();
      ++demos;
      simulacion = Simulacion(Modo::Demo, static_cast<std::uint32_t>(demos), {VelocidadDe(demos), 1});
    }
    simulacion.Frame(nada);
  }
  return demos;
}

// Plays `partidos` two-player matches to their end; returns the frames played.
std::uint64_t Partidos(std::uint64_t partidos, Memoria& memoria) {
  std::uint64_t total = 0;
  for (std::uint64_t k = 1; k <= partidos; ++k) {
    Simulacion simulacion(Modo::DosJugadores, static_cast<std::uint32_t>(k), {VelocidadDe(k), 1});
    {
      const auto leido = LeerGuion(GuionAlAzar(k));
      const Guion& guion = std::get<Guion>(leido);
      for (std::uint64_t frame = 1; simulacion.EnCurso(); ++frame, ++total) simulacion.Frame(guion.En(frame));
    }
    memoria.Medir();
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view modo = argc == 3 ? argv[1] : "";
  const auto cuantos = argc == 3 ? LeerEntero<std::uint64_t>(argv[2]) : std::nullopt;
  if ((modo != "demo" && modo != "two") || !cuantos || *cuantos == 0) {
    std::fputs("usage: trompezula-soak demo FRAMES | two MATCHES\n", stderr);
    return 2;
  }
  Memoria memoria;
  if (modo == "demo") {
    const std::uint64_t demos = Demos(*cuantos, memoria);
    std::printf("demo: %llu frames in %llu demos", static_cast<unsigned long long>(*cuantos),
                static_cast<unsigned long long>(demos));
  } else {
    const std::uint64_t frames = Partidos(*cuantos, memoria);
    std::printf("two: %llu matches in %llu frames", static_cast<unsigned long long>(*cuantos),
                static_cast<unsigned long long>(frames));
  }
  std::printf("; live heap %zu bytes after the first, at most %zu after the others; peak memory %ld KB "
              "after the first, %ld KB at the end\n",
              memoria.vivo_primero, memoria.vivo_mayor, memoria.pico_primero, Memoria::PicoKb());
  if (memoria.medidas < 2) {
    std::fputs("trompezula-soak: too short to compare one demo or match with the next\n", stderr);
    return 2;
  }
  if (memoria.vivo_mayor > memoria.vivo_primero) {
    std::fprintf(stderr, "trompezula-soak: the live heap grew by %zu bytes\n", memoria.vivo_mayor - memoria.vivo_primero);
    return 1;
  }
  return 0;
}
