// What the match core costs: one step, a snapshot and its restore, a rollback of eight frames,
// and a whole two-player match played by the simulator with no trace or picture.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string_view>
#include <vector>

#include "match/partido.h"
#include "sim/simulador.h"

namespace trompezula {
namespace {

Partido Demo() {
  Partido partido = NuevoPartido(1);
  Empezar(partido, Modo::Demo, {});
  return partido;
}

void MatchStep(benchmark::State& state) {
  Partido partido = Demo();
  for (auto _ : state) {
    // The demo ends after one game minute (3002 frames); it starts again at once.
    if (!EnJuego(partido)) Empezar(partido, Modo::Demo, {});
    benchmark::DoNotOptimize(Avanzar(partido, {}, {}));
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MatchStep);

void SnapshotAndRestore(benchmark::State& state) {
  Partido partido = Demo();
  for (int i = 0; i < 500; ++i) Avanzar(partido, {}, {});
  for (auto _ : state) {
    Partido guardado = partido;
    benchmark::DoNotOptimize(guardado);
    partido = guardado;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(SnapshotAndRestore);

void RestoreAndStepEightFrames(benchmark::State& state) {
  Partido partido = Demo();
  for (int i = 0; i < 500; ++i) Avanzar(partido, {}, {});
  const Partido confirmado = partido;
  for (auto _ : state) {
    partido = confirmado;
    for (int i = 0; i < 8; ++i) Avanzar(partido, {}, {});
    benchmark::DoNotOptimize(partido);
  }
}
BENCHMARK(RestoreAndStepEightFrames)->Unit(benchmark::kMicrosecond);

void WholeTwoPlayerMatchInTheSimulator(benchmark::State& state) {
  const std::vector<std::string_view> argumentos = {"two"};  // nobody moves: a draw in frame 9004
  for (auto _ : state) {
    std::ostringstream salida, errores;
    benchmark::DoNotOptimize(EjecutarSimulador(argumentos, salida, errores));
  }
}
BENCHMARK(WholeTwoPlayerMatchInTheSimulator)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trompezula
