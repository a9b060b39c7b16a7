// The computer opponent: walk up to the other boxer, punch when its head is in reach, wander
// off when it is not or when a punch was stopped.
#include <cmath>

#include "match/ia.h"

namespace trompezula {

namespace {

enum EstadoIA : std::int32_t { kAcercarse = 1, kGolpeArriba = 2, kGolpeAbajo = 3, kElegirAtaque = 4, kVagar = 5 };

constexpr double kDistanciaDeAtaque = 130;

TRect Zona(const TBoxeador& b, int izq, int arr, int der, int abj) {
  return {Trunc(b.X + izq), Trunc(b.Y + arr), Trunc(b.X + der), Trunc(b.Y + abj)};
}

void Acercarse(TBoxeador& b, TBoxeador& o) {
  if (Distancia(b.cuerpo, o.cuerpo) <= kDistanciaDeAtaque || b.recibe_abajo || b.recibe_arriba) {
    b.estado_ia = kElegirAtaque;
    return;
  }
  // Each test sees the position the previous step left.
  if (o.X > b.X) b.MoverDerecha(o);
  if (o.X < b.X) b.MoverIzquierda(o);
  if (o.Y > b.Y) b.MoverAbajo(o);
  if (o.Y < b.Y) b.MoverArriba(o);
  b.Actualizar(o);
}

void ElegirAtaque(TBoxeador& b, TBoxeador& o, Azar& azar) {
  const TZonasDeAtaque zonas = ZonasDeAtaque(b);
  // The stronger the boxer, the likelier it attacks: fuerza² in fuerza² + 1. The square wraps
  // as a 32-bit value, so any strength from the options file draws safely.
  const auto f = static_cast<std::uint32_t>(b.fuerza);
  const std::int32_t r = azar.Random(static_cast<std::int32_t>(f * f + 1u));
  const bool arriba = TBoxeador::Solapan(zonas.cerca_arriba, o.cabeza) || TBoxeador::Solapan(zonas.lejos_arriba, o.cabeza);
  const bool abajo = TBoxeador::Solapan(zonas.cerca_abajo, o.cabeza) || TBoxeador::Solapan(zonas.lejos_abajo, o.cabeza);
  if (!arriba && !abajo) {
    b.pasos_x = 0;
    b.pasos_y = 0;
    b.estado_ia = kVagar;
    return;
  }
  if (r > 0) {
    b.estado_ia = arriba ? kGolpeArriba : kGolpeAbajo;
    return;
  }
  b.Actualizar(o);
}

void Golpear(TBoxeador& b, TBoxeador& o, bool arriba) {
  // A punch the other's gloves stopped sends the boxer off wandering instead.
  if (b.bloqueos > 0) {
    b.bloqueos = 0;
    b.estado_ia = kVagar;
    return;
  }
  if (arriba)
    b.GolpeArriba(o);
  else
    b.GolpeAbajo(o);
  b.estado_ia = kAcercarse;
  b.Actualizar(o);
}

void Vagar(TBoxeador& b, TBoxeador& o, Azar& azar) {
  if (b.pasos_x > 0 || b.pasos_y > 0) {
    b.Orientar(o);
    if (b.pasos_x > 0) {
      b.Orientar(o);
      --b.pasos_x;
      if (b.sentido_x == 0)
        b.MoverDerecha(o);
      else
        b.MoverIzquierda(o);
    }
    if (b.pasos_y > 0) {
      b.Orientar(o);
      --b.pasos_y;
      if (b.sentido_y == 0)
        b.MoverArriba(o);
      else
        b.MoverAbajo(o);
    }
    if (b.pasos_x <= 0 && b.pasos_y <= 0) b.estado_ia = kAcercarse;
    b.Actualizar(o);
    return;
  }
  // A new course; its steps begin next frame.
  b.pasos_x = azar.Random(20);
  b.sentido_x = azar.Random(2);
  b.pasos_y = azar.Random(20);
  b.sentido_y = azar.Random(2);
  b.Actualizar(o);
}

}  // namespace

double Distancia(const TRect& a, const TRect& b) {
  // In doubles: exact for any two points of the ring, and no overflow for boxes driven to the
  // 32-bit ends by an absurd speed, whose squares overflow a 64-bit integer.
  const double dx = static_cast<double>(a.Left) - b.Left;
  const double dy = static_cast<double>(a.Top) - b.Top;
  return std::sqrt(dx * dx + dy * dy);
}

TZonasDeAtaque ZonasDeAtaque(const TBoxeador& b) {
  if (b.orientacion == 'I')
    return {Zona(b, -25, -41, 3, -25), Zona(b, -25, 27, 3, 42), Zona(b, -57, -41, -31, -25), Zona(b, -57, 27, -31, 42)};
  return {Zona(b, -1, -41, 25, -25), Zona(b, -1, 27, 25, 42), Zona(b, 29, -41, 55, -25), Zona(b, 29, 27, 55, 42)};
}

void PensarIA(TBoxeador& boxeador, TBoxeador& oponente, Azar& azar) {
  switch (boxeador.estado_ia) {
    case kAcercarse: Acercarse(boxeador, oponente); break;
    case kElegirAtaque: ElegirAtaque(boxeador, oponente, azar); break;
    case kGolpeArriba: Golpear(boxeador, oponente, true); break;
    case kGolpeAbajo: Golpear(boxeador, oponente, false); break;
    case kVagar: Vagar(boxeador, oponente, azar); break;
    default: boxeador.Actualizar(oponente); break;
  }
}

}  // namespace trompezula
