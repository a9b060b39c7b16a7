// A person at the keyboard or joystick.
#include "match/mandos.h"

namespace trompezula {

void Controlar(TBoxeador& boxeador, const Mandos& mandos, TBoxeador& oponente) {
  boxeador.Actualizar(oponente);
  // Every held command acts in the same frame, in this order; left and right together cancel out.
  if (mandos.izquierda) boxeador.MoverIzquierda(oponente);
  if (mandos.derecha) boxeador.MoverDerecha(oponente);
  if (mandos.arriba) boxeador.MoverArriba(oponente);
  if (mandos.abajo) boxeador.MoverAbajo(oponente);
  if (mandos.golpe_arriba) boxeador.GolpeArriba(oponente);
  if (mandos.golpe_abajo) boxeador.GolpeAbajo(oponente);
}

}  // namespace trompezula
