// The connection of an online match in a web browser: there is none. A page cannot open a UDP
// port, so online play is not offered there; asking for it says so, as any other refusal of the
// network does, and no Transporte is ever made.
#include "net/transporte.h"

namespace trompezula {

namespace {
constexpr const char* kSinRed = "online play needs UDP, which a web browser does not give a page";
}  // namespace

std::unique_ptr<Transporte> Transporte::Escuchar(std::uint16_t, std::string& error) {
  error = kSinRed;
  return nullptr;
}

std::unique_ptr<Transporte> Transporte::Llamar(const std::string&, std::uint16_t, std::string& error) {
  error = kSinRed;
  return nullptr;
}

// What a connection does, for the one that cannot be made.
Transporte::~Transporte() = default;
Transporte::Suceso Transporte::Atender(std::uint32_t, const std::function<void(std::span<const std::uint8_t>)>&) {
  return Suceso::Perdido;
}
void Transporte::Enviar(std::span<const std::uint8_t>, bool) {}
void Transporte::Cerrar(std::uint32_t) {}
bool Transporte::Conectado() const { return host_ && peer_; }
std::uint16_t Transporte::Puerto() const { return 0; }
std::uint32_t Transporte::IdaYVuelta() const { return 0; }

std::vector<std::string> DireccionesLocales() { return {}; }

}  // namespace trompezula
