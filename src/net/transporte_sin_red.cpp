// The transport of a build without ENet (the Windows build, for which there is no ENet source to
// build from): no connection can be made, and online play says so plainly.
#include "net/transporte.h"

namespace trompezula {

namespace {
constexpr const char* kSinRed = "online play is not part of this build of the game";
}  // namespace

std::unique_ptr<Transporte> Transporte::Escuchar(std::uint16_t, std::string& error) {
  error = kSinRed;
  return nullptr;
}

std::unique_ptr<Transporte> Transporte::Llamar(const std::string&, std::uint16_t, std::string& error) {
  error = kSinRed;
  return nullptr;
}

// No Transporte is ever made here, so nothing below runs.
Transporte::~Transporte() = default;
Transporte::Suceso Transporte::Atender(std::uint32_t, const std::function<void(std::span<const std::uint8_t>)>&) {
  return Suceso::Perdido;
}
void Transporte::Enviar(std::span<const std::uint8_t>, bool) {}
void Transporte::Cerrar(std::uint32_t) {}
std::uint16_t Transporte::Puerto() const { return 0; }
bool Transporte::Conectado() const { return host_ && peer_; }
std::uint32_t Transporte::IdaYVuelta() const { return 0; }

std::vector<std::string> DireccionesLocales() { return {}; }

}  // namespace trompezula
