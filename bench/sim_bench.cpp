// What the simulator costs: frames a second of the demo played headless, with its drawing and
// with the logic alone (every fill and picture copy stopped through the headless host). The
// drawing of one match frame against a memcpy of the same bytes is in frame_bench.cpp.
#include <benchmark/benchmark.h>

#include "headless_host.h"
#include "main.h"
#include "simulacion.h"

namespace {

void PlayDemo(benchmark::State& state, bool drawing) {
  HeadlessHost host;
  Simulacion simulacion(host, Modo::Demo, 1, 1, 1);
  HeadlessHost::SetDrawing(simulacion.Ventana().DXDraw1.Surface(), drawing);
  const Instantanea nada;
  for (auto _ : state) {
    // The demo ends after one game minute (3002 frames); it starts again at once, as the attract
    // timer would start it.
    if (!simulacion.EnCurso()) simulacion.Ventana().Demo1Click();
    simulacion.Frame(nada);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void DemoFrame(benchmark::State& state) { PlayDemo(state, true); }
BENCHMARK(DemoFrame);

void DemoFrameLogicAlone(benchmark::State& state) { PlayDemo(state, false); }
BENCHMARK(DemoFrameLogicAlone);

}  // namespace
