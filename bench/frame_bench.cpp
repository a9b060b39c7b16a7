// What one match frame costs to compose on the back surface, against copying the same number
// of bytes with memcpy on the same machine.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "application.h"
#include "clases.h"
#include "headless_host.h"
#include "main.h"
#include "marcador.h"

namespace {

constexpr std::size_t kSurfaceBytes = 640 * 480 * 2;

void ComposeMatchFrame(benchmark::State& state) {
  HeadlessHost host;
  host.keep_presented = false;
  Application.Initialize(host);
  TForm1 form(UsoDeOpciones::Ninguno);  // no options file: a benchmark leaves no files behind
  form.Empezar1Click();
  // Boxers mid-ring and in a punch, so both sprites cover the floor as in play.
  jugador->X = 300;
  jugador->Y = 200;
  enemigo->X = 360;
  enemigo->Y = 215;
  for (auto _ : state) {
    // Two fills, panel, ropes, four health digits and the clock, then both boxers.
    tiempo = 100;
    DibujarMarcador();
    form.sprites.Draw();
    benchmark::DoNotOptimize(form.DXDraw1.Surface().Pixel(320, 240));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSurfaceBytes));
}
BENCHMARK(ComposeMatchFrame);

void CopySurfaceBytes(benchmark::State& state) {
  std::vector<std::uint8_t> from(kSurfaceBytes, 1);
  std::vector<std::uint8_t> to(kSurfaceBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kSurfaceBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSurfaceBytes));
}
BENCHMARK(CopySurfaceBytes);

}  // namespace

BENCHMARK_MAIN();
