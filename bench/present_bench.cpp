// What a demo frame costs to bring to the window on the software path, beyond composing it:
// finding what changed, converting it into the window's pixels and laying out nothing else. SDL's
// dummy video driver keeps those pixels in memory, so no X server's share is in these figures;
// scripts/measure measures the whole game under Xvfb.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "match/partido.h"
#include "platform/sdl_host.h"

#include "lienzo.h"

namespace trompezula {
namespace {

void PresentDemoFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlHost window;
  Lienzo lienzo;
  Partido partido = NuevoPartido(1);
  Empezar(partido, Modo::Demo, {});
  for (auto _ : state) {
    state.PauseTiming();
    // The demo ends after one game minute (3002 frames); it starts again at once.
    if (!EnJuego(partido)) Empezar(partido, Modo::Demo, {});
    Avanzar(partido, {}, {});
    lienzo.dibujo.Frame(lienzo.pantalla.Surface(), partido);
    state.ResumeTiming();
    window.Present(lienzo.pantalla.Surface());
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PresentDemoFrame);

}  // namespace
}  // namespace trompezula
