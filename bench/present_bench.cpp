// What a demo frame costs to bring to the window on the software path, beyond composing it:
// finding what changed, converting it into the window's pixels and laying out nothing else. SDL's
// dummy video driver keeps those pixels in memory, so no X server's share is in these figures;
// scripts/measure measures the whole game under Xvfb.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "dxdraw.h"
#include "headless_host.h"
#include "main.h"
#include "sdl_host.h"
#include "simulacion.h"

namespace {

void PresentDemoFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlHost window;
  HeadlessHost host;
  Simulacion simulacion(host, Modo::Demo, 1, 1, 1);
  const Instantanea nada;
  const TDirectDrawSurface& back = simulacion.Ventana().DXDraw1.Surface();
  for (auto _ : state) {
    state.PauseTiming();
    if (!simulacion.EnCurso()) simulacion.Ventana().Demo1Click();
    simulacion.Frame(nada);
    state.ResumeTiming();
    window.Present(back, true);
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PresentDemoFrame);

}  // namespace
