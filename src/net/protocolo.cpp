/*
 * Encodes and decodes the packets of an online match. Each packet is the two-byte mark, a type
 * byte, then its fields in little-endian order. Codificar writes them through Escritor with a
 * visitor over the variant. Decodificar reads them back through Lector, which refuses any read
 * past the end, and Leer checks each field's range. A packet is accepted only if its bytes are
 * used up exactly. The version helpers convert between a string and the fixed NUL-padded array the
 * packets carry.
 */
#include "net/protocolo.h"

#include <algorithm>

namespace trompezula {

namespace {

// Every packet starts with these two bytes, and Decodificar drops anything that does not.
constexpr std::array<std::uint8_t, 2> kMarca = {'T', 'Z'};

// Values 1 to 7 on the wire. Decodificar rejects any type byte outside that range before casting.
enum class Tipo : std::uint8_t { Saludo = 1, Aceptado, Rechazado, Entradas, Suma, Pausa, Fin };

class Escritor {
 public:
  explicit Escritor(Bytes& b) : b_(b) {}
  // Writes without a bounds check. The largest packet, Entradas with 64 commands, is 2 + 1 + 12 +
  // 1 + 1 + 64 = 81 bytes, within the 96 of Bytes.
  void U8(std::uint8_t v) { b_.datos[b_.largo++] = v; }
  void U16(std::uint16_t v) { Entero(v, 2); }
  void U32(std::uint32_t v) { Entero(v, 4); }
  void U64(std::uint64_t v) { Entero(v, 8); }
  void Version(const std::array<char, kLargoDeVersion>& v) {
    for (const char c : v) U8(static_cast<std::uint8_t>(c));
  }

 private:
  // Lowest byte first: 0x1234 written as U16 gives 0x34 then 0x12.
  void Entero(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  Bytes& b_;
};

// Reads little-endian fields; once anything is missing every later read fails too.
class Lector {
 public:
  explicit Lector(std::span<const std::uint8_t> b) : b_(b) {}
  bool U8(std::uint8_t& v) {
    std::uint64_t x = 0;
    if (!Entero(x, 1)) return false;
    v = static_cast<std::uint8_t>(x);
    return true;
  }
  bool U16(std::uint16_t& v) {
    std::uint64_t x = 0;
    if (!Entero(x, 2)) return false;
    v = static_cast<std::uint16_t>(x);
    return true;
  }
  bool U32(std::uint32_t& v) {
    std::uint64_t x = 0;
    if (!Entero(x, 4)) return false;
    v = static_cast<std::uint32_t>(x);
    return true;
  }
  bool U64(std::uint64_t& v) { return Entero(v, 8); }
  bool Version(std::array<char, kLargoDeVersion>& v) {
    for (char& c : v) {
      std::uint8_t byte = 0;
      if (!U8(byte)) return false;
      c = static_cast<char>(byte);
    }
    return true;
  }
  bool Fin() const { return pos_ == b_.size(); }

 private:
  // b_.size() - pos_ cannot wrap, because pos_ never passes b_.size(). A failed read leaves pos_
  // where it was.
  bool Entero(std::uint64_t& v, int bytes) {
    if (b_.size() - pos_ < static_cast<std::size_t>(bytes)) return false;
    v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t{b_[pos_++]} << (8 * i);
    return true;
  }
  std::span<const std::uint8_t> b_;
  std::size_t pos_ = 0;
};

// One overload per packet type for std::visit. Each writes its type byte, then its fields in the
// exact order Leer reads them.
struct Codificador {
  Escritor& e;
  void operator()(const Saludo& p) const {
    e.U8(static_cast<std::uint8_t>(Tipo::Saludo));
    e.U16(p.protocolo);
    e.Version(p.version);
  }
  void operator()(const Aceptado& p) const {
    e.U8(static_cast<std::uint8_t>(Tipo::Aceptado));
    e.U16(p.protocolo);
    e.Version(p.version);
    e.U32(p.semilla);
    // The signed speed travels as its 32-bit two's-complement pattern, and Leer casts it back: -1
    // goes out as 0xFFFFFFFF and returns as -1.
    e.U32(static_cast<std::uint32_t>(p.velocidad));
    e.U8(p.retardo);
  }
  void operator()(const Rechazado& p) const {
    e.U8(static_cast<std::uint8_t>(Tipo::Rechazado));
    e.U8(static_cast<std::uint8_t>(p.motivo));
    e.Version(p.version);
  }
  void operator()(const Entradas& p) const {
    e.U8(static_cast<std::uint8_t>(Tipo::Entradas));
    e.U32(p.primero);
    e.U32(p.recibido);
    e.U32(p.frame);
    e.U8(static_cast<std::uint8_t>(p.ventaja));
    // A count above kEntradasPorPaquete is cut to 64, so the writer stays within the buffer and
    // the decoder's limit holds. Only the first 64 commands are sent.
    const std::uint8_t cuantas = std::min<std::uint8_t>(p.cuantas, kEntradasPorPaquete);
    e.U8(cuantas);
    for (std::size_t i = 0; i < cuantas; ++i) e.U8(p.bits[i]);
  }
  void operator()(const SumaDeControl& p) const {
    e.U8(static_cast<std::uint8_t>(Tipo::Suma));
    e.U32(p.frame);
    e.U64(p.suma);
  }
  void operator()(const Pausa& p) const {
    e.U8(static_cast<std::uint8_t>(Tipo::Pausa));
    e.U8(p.en_pausa ? 1 : 0);
  }
  void operator()(const Fin& p) const {
    e.U8(static_cast<std::uint8_t>(Tipo::Fin));
    e.U8(static_cast<std::uint8_t>(p.motivo));
    e.U32(p.frame);
  }
};

// A command byte holds six bits; the two above them are never set.
constexpr std::uint8_t kBitsDeMandos = 0x3F;

// Each case reads exactly the fields its encoder wrote and stops at the first short read. It also
// rejects values the encoder never produces: a delay above 2, a refusal reason other than 1 or 2,
// a pause flag other than 0 or 1, or an end reason outside 1 to 3.
std::optional<Paquete> Leer(Lector& l, Tipo tipo) {
  switch (tipo) {
    case Tipo::Saludo: {
      Saludo p;
      if (!l.U16(p.protocolo) || !l.Version(p.version)) return std::nullopt;
      return p;
    }
    case Tipo::Aceptado: {
      Aceptado p;
      std::uint32_t velocidad = 0;
      if (!l.U16(p.protocolo) || !l.Version(p.version) || !l.U32(p.semilla) || !l.U32(velocidad) ||
          !l.U8(p.retardo) || p.retardo > 2)
        return std::nullopt;
      p.velocidad = static_cast<std::int32_t>(velocidad);
      return p;
    }
    case Tipo::Rechazado: {
      Rechazado p;
      std::uint8_t motivo = 0;
      if (!l.U8(motivo) || (motivo != 1 && motivo != 2) || !l.Version(p.version)) return std::nullopt;
      p.motivo = static_cast<Desacuerdo>(motivo);
      return p;
    }
    case Tipo::Entradas: {
      Entradas p;
      std::uint8_t ventaja = 0;
      // A primero of 0 is refused, because frames start at 1. The count is checked against 64
      // before the loop, so bits is never overrun, and any command byte with a bit above the sixth
      // rejects the packet.
      if (!l.U32(p.primero) || !l.U32(p.recibido) || !l.U32(p.frame) || !l.U8(ventaja) || !l.U8(p.cuantas) ||
          p.cuantas > kEntradasPorPaquete || p.primero == 0)
        return std::nullopt;
      p.ventaja = static_cast<std::int8_t>(ventaja);
      for (std::size_t i = 0; i < p.cuantas; ++i)
        if (!l.U8(p.bits[i]) || (p.bits[i] & ~kBitsDeMandos) != 0) return std::nullopt;
      return p;
    }
    case Tipo::Suma: {
      SumaDeControl p;
      if (!l.U32(p.frame) || !l.U64(p.suma)) return std::nullopt;
      return p;
    }
    case Tipo::Pausa: {
      std::uint8_t en_pausa = 0;
      if (!l.U8(en_pausa) || en_pausa > 1) return std::nullopt;
      return Pausa{en_pausa == 1};
    }
    case Tipo::Fin: {
      Fin p;
      std::uint8_t motivo = 0;
      if (!l.U8(motivo) || motivo < 1 || motivo > 3 || !l.U32(p.frame)) return std::nullopt;
      p.motivo = static_cast<MotivoDeFin>(motivo);
      return p;
    }
  }
  // Reached only for a type the switch does not name. Decodificar already limits the type to 1
  // through 7.
  return std::nullopt;
}

}  // namespace

Bytes Codificar(const Paquete& paquete) {
  Bytes bytes;
  Escritor escritor(bytes);
  for (const std::uint8_t m : kMarca) escritor.U8(m);
  std::visit(Codificador{escritor}, paquete);
  return bytes;
}

std::optional<Paquete> Decodificar(std::span<const std::uint8_t> bytes) {
  Lector lector(bytes);
  std::uint8_t m0 = 0, m1 = 0, tipo = 0;
  // The mark is checked before the type byte is read, so any input shorter than three bytes fails
  // here.
  if (!lector.U8(m0) || !lector.U8(m1) || m0 != kMarca[0] || m1 != kMarca[1] || !lector.U8(tipo)) return std::nullopt;
  if (tipo < 1 || tipo > 7) return std::nullopt;
  std::optional<Paquete> paquete = Leer(lector, static_cast<Tipo>(tipo));
  // Trailing bytes make the whole packet invalid, even when every field parsed.
  if (!paquete || !lector.Fin()) return std::nullopt;
  return paquete;
}

// Versions longer than kLargoDeVersion are cut with no terminating NUL. Shorter ones are padded
// with NULs by the zero-initialised array.
std::array<char, kLargoDeVersion> VersionEnPaquete(std::string_view version) {
  std::array<char, kLargoDeVersion> v{};
  std::copy_n(version.begin(), std::min(version.size(), v.size()), v.begin());
  return v;
}

// Stops at the first NUL, or takes all kLargoDeVersion bytes when there is none. The view points
// into the given array and must not outlive it.
std::string_view VersionDePaquete(const std::array<char, kLargoDeVersion>& version) {
  const auto fin = std::find(version.begin(), version.end(), '\0');
  return {version.data(), static_cast<std::size_t>(fin - version.begin())};
}

}  // namespace trompezula
