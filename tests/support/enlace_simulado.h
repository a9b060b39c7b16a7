// @file enlace_simulado.h
// A network link between two online sessions, in process and on a virtual clock: latency,
// jitter (and with it reordering), loss and duplication of unreliable packets; reliable ones
// arrive late but always, and in order. Every packet crosses as bytes, through the codec.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "net/protocolo.h"

namespace trompezula {

struct CondicionesDeRed {
  std::uint32_t latencia_ms = 0;  // one way
  std::uint32_t jitter_ms = 0;
  double perdida = 0;     // of unreliable packets
  double duplicado = 0;   // of unreliable packets
};

class EnlaceSimulado {
 public:
  EnlaceSimulado(const CondicionesDeRed& condiciones, std::uint32_t semilla)
      : condiciones_(condiciones), azar_(semilla) {}

  void Enviar(std::uint64_t ahora_ms, const Paquete& paquete, bool fiable) {
    const Bytes bytes = Codificar(paquete);
    bytes_ += bytes.largo;
    if (!fiable && Sorteo() < condiciones_.perdida) return;
    std::uint64_t llega = ahora_ms + condiciones_.latencia_ms + Jitter();
    if (fiable) {
      llega = std::max(llega, ultimo_fiable_);
      ultimo_fiable_ = llega;
    }
    en_vuelo_.push_back({llega, bytes});
    if (!fiable && Sorteo() < condiciones_.duplicado)
      en_vuelo_.push_back({ahora_ms + condiciones_.latencia_ms + Jitter(), bytes});
  }

  // The packets that have arrived by `ahora_ms`, in the order they arrive.
  std::vector<Paquete> Entregar(std::uint64_t ahora_ms) {
    std::vector<Paquete> llegados;
    std::stable_sort(en_vuelo_.begin(), en_vuelo_.end(),
                     [](const EnVuelo& a, const EnVuelo& b) { return a.llega < b.llega; });
    std::size_t n = 0;
    while (n < en_vuelo_.size() && en_vuelo_[n].llega <= ahora_ms) {
      if (auto paquete = Decodificar(en_vuelo_[n].bytes.Vista())) llegados.push_back(*paquete);
      ++n;
    }
    en_vuelo_.erase(en_vuelo_.begin(), en_vuelo_.begin() + static_cast<std::ptrdiff_t>(n));
    return llegados;
  }

  std::uint64_t BytesEnviados() const { return bytes_; }

 private:
  struct EnVuelo {
    std::uint64_t llega;
    Bytes bytes;
  };
  double Sorteo() { return std::uniform_real_distribution<double>(0, 1)(azar_); }
  std::uint32_t Jitter() {
    return condiciones_.jitter_ms == 0 ? 0 : std::uniform_int_distribution<std::uint32_t>(0, condiciones_.jitter_ms)(azar_);
  }

  CondicionesDeRed condiciones_;
  std::mt19937 azar_;
  std::vector<EnVuelo> en_vuelo_;
  std::uint64_t ultimo_fiable_ = 0;
  std::uint64_t bytes_ = 0;
};

}  // namespace trompezula
