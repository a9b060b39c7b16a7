// A person at the keyboard or joystick.
#include <algorithm>

#include "control.h"

void AsignarTeclas(TKeyAssignList& lista, int estado, std::span<const std::int32_t> teclas) {
  TKeyAssign& ranura = lista.at(static_cast<std::size_t>(estado));
  ranura = {};
  std::copy_n(teclas.begin(), std::min<std::size_t>(teclas.size(), ranura.size()), ranura.begin());
}

void InstalarTeclas(TDXInput& entrada, const TJuegoDeTeclas& teclas) {
  TKeyAssignList lista{};
  for (int estado = 0; estado < static_cast<int>(teclas.size()); ++estado)
    AsignarTeclas(lista, estado, std::span(&teclas[static_cast<std::size_t>(estado)], 1));
  entrada.Keyboard.KeyAssigns = lista;
}

void Controlar(TBoxeador& boxeador, TDXInput& entrada, TBoxeador& oponente) {
  entrada.Update();
  boxeador.Actualizar(oponente);
  // Every held input acts in the same frame, in this order; left and right together cancel out.
  const TDXInputStates& estados = entrada.States;
  if (estados[isLeft]) boxeador.MoverIzquierda(oponente);
  if (estados[isRight]) boxeador.MoverDerecha(oponente);
  if (estados[isUp]) boxeador.MoverArriba(oponente);
  if (estados[isDown]) boxeador.MoverAbajo(oponente);
  if (estados[isButton1]) boxeador.GolpeArriba(oponente);
  if (estados[isButton2]) boxeador.GolpeAbajo(oponente);
}
