// What online play sends: the bytes each side's packets carry per second of a match, over a
// simulated link with the round trip of a good home connection and some loss.
#include <benchmark/benchmark.h>

#include <random>

#include "net/sesion.h"
#include "support/enlace_simulado.h"

namespace trompezula {
namespace {

void OnlineBytesPerSecond(benchmark::State& state) {
  const CondicionesDeRed red{30, 10, 0.02, 0};  // 60 ms there and back
  double por_segundo = 0;
  for (auto _ : state) {
    EnlaceSimulado ida(red, 1), vuelta(red, 2);
    std::uint64_t tick = 0;
    const auto ahora = [&tick] { return tick * 1000 / 60; };
    SesionEnLinea a({true, 5, {}, 1}, [&](const Paquete& p, bool f) { ida.Enviar(ahora(), p, f); });
    SesionEnLinea b({false, 5, {}, 1}, [&](const Paquete& p, bool f) { vuelta.Enviar(ahora(), p, f); });
    std::mt19937 azar(7);
    Mandos mandos[2];
    while (a.EstadoActual() == SesionEnLinea::Estado::Jugando && tick < 20000) {
      ++tick;
      for (const Paquete& p : ida.Entregar(ahora())) b.Recibir(p);
      for (const Paquete& p : vuelta.Entregar(ahora())) a.Recibir(p);
      if (tick % 9 == 0) mandos[0] = DeBits(static_cast<std::uint8_t>(azar() & 0x3F));
      if (tick % 11 == 0) mandos[1] = DeBits(static_cast<std::uint8_t>(azar() & 0x3F));
      a.Avanzar(mandos[0]);
      b.Avanzar(mandos[1]);
    }
    por_segundo = static_cast<double>(ida.BytesEnviados()) / (static_cast<double>(tick) / 60);
  }
  state.counters["bytes/s each way"] = por_segundo;
}
BENCHMARK(OnlineBytesPerSecond)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace trompezula
