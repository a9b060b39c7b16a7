// What one match frame costs to compose on the back surface from the match value, against
// copying the same number of bytes with memcpy on the same machine.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "match/partido.h"

#include "lienzo.h"

namespace trompezula {
namespace {

constexpr std::size_t kSurfaceBytes = 640 * 480 * 2;

void ComposeMatchFrame(benchmark::State& state) {
  Lienzo lienzo;
  Partido partido = NuevoPartido(1);
  Empezar(partido, Modo::UnJugador, {});
  // Boxers mid-ring and in a punch, so both sprites cover the floor as in play.
  partido.jugador.X = 300;
  partido.jugador.Y = 200;
  partido.enemigo.X = 360;
  partido.enemigo.Y = 215;
  partido.tiempo = 100;
  for (auto _ : state) {
    // Two fills, panel, ropes, four health digits and the clock, then both boxers.
    lienzo.dibujo.Frame(lienzo.pantalla.Surface(), partido);
    benchmark::DoNotOptimize(lienzo.pantalla.Surface().Pixel(320, 240));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSurfaceBytes));
}
BENCHMARK(ComposeMatchFrame);

void CopySurfaceBytes(benchmark::State& state) {
  std::vector<std::uint8_t> from(kSurfaceBytes, 1);
  std::vector<std::uint8_t> to(kSurfaceBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kSurfaceBytes);
    // The copy is handed on, so it must be made: where the library has no inline assembly (the
    // browser's build), ClobberMemory is only a fence and the copy would be left out.
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSurfaceBytes));
}
BENCHMARK(CopySurfaceBytes);

}  // namespace
}  // namespace trompezula

BENCHMARK_MAIN();
