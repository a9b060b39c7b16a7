// The bytes of an online match's packets: each kind survives the trip, and bytes that are not
// exactly one packet of ours are refused.
#include <gtest/gtest.h>

#include <vector>

#include "net/protocolo.h"
#include "net/sesion.h"

namespace trompezula {
namespace {

TEST(Packets, EveryKindComesBackAsItWent) {
  Entradas entradas;
  entradas.primero = 4000000000u;
  entradas.cuantas = kEntradasPorPaquete;
  for (std::size_t i = 0; i < kEntradasPorPaquete; ++i) entradas.bits[i] = static_cast<std::uint8_t>(i & 0x3F);
  entradas.recibido = 77;
  entradas.frame = 81;
  entradas.ventaja = -3;
  Aceptado aceptado;
  aceptado.version = VersionEnPaquete("1.0.0");
  aceptado.semilla = 0xFFFFFFFFu;
  aceptado.velocidad = -2147483647 - 1;
  aceptado.retardo = 2;
  const std::vector<Paquete> paquetes = {Saludo{1, VersionEnPaquete("a-very-long-version-string")},
                                         aceptado,
                                         Rechazado{Desacuerdo::Version, VersionEnPaquete("0.9")},
                                         entradas,
                                         SumaDeControl{930, 0x0123456789ABCDEFULL},
                                         Pausa{true},
                                         Fin{MotivoDeFin::Desincronizado, 930}};
  for (const Paquete& p : paquetes) {
    const Bytes bytes = Codificar(p);
    EXPECT_LE(bytes.largo, bytes.datos.size());
    const auto vuelta = Decodificar(bytes.Vista());
    ASSERT_TRUE(vuelta) << p.index();
    EXPECT_EQ(*vuelta, p) << p.index();
  }
  EXPECT_EQ(VersionDePaquete(VersionEnPaquete("1.0.0")), "1.0.0");
  EXPECT_EQ(VersionDePaquete(VersionEnPaquete("a-very-long-version-string")), "a-very-long-vers");
}

TEST(Packets, AnythingElseIsRefused) {
  Entradas cuatro;
  cuatro.primero = 1;
  cuatro.cuantas = 4;
  const Bytes buenos = Codificar(cuatro);
  const auto con = [&buenos](std::size_t en, std::uint8_t valor) {
    Bytes b = buenos;
    b.datos[en] = valor;
    return b;
  };
  const auto corto = [&buenos](std::size_t largo) {
    Bytes b = buenos;
    b.largo = largo;
    return b;
  };
  Bytes largo = buenos;
  largo.largo += 1;
  const std::vector<Bytes> malos = {
      corto(0), corto(2), corto(buenos.largo - 1), largo,
      con(0, 'X'),   // not our mark
      con(2, 0), con(2, 8),  // no such kind
      con(3, 0),     // frame 0 does not exist
      con(16, 65),   // more commands than a packet carries
      con(16, 5),    // more commands than the bytes hold
      con(17, 0x40)  // a command with a bit that means nothing
  };
  for (std::size_t i = 0; i < malos.size(); ++i) EXPECT_FALSE(Decodificar(malos[i].Vista())) << "case " << i;
  EXPECT_FALSE(Decodificar(Codificar(Fin{}).Vista().subspan(0, 4)));
  Bytes fin = Codificar(Fin{});
  fin.datos[3] = 9;
  EXPECT_FALSE(Decodificar(fin.Vista()));
}

TEST(Packets, CommandsFitInSixBits) {
  for (int b = 0; b < 64; ++b) EXPECT_EQ(EnBits(DeBits(static_cast<std::uint8_t>(b))), b);
}

}  // namespace
}  // namespace trompezula
