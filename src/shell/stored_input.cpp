// The two input components as designed: `entrada` reads the keyboard alone, `entrada_2pl` the
// keyboard and the first joystick, each with the key list stored with the window.
#include <stdexcept>

#include "embedded_assets.h"
#include "main.h"

namespace {

void Disenar(TDXInput& entrada, bool con_joystick, std::string_view lista_guardada) {
  entrada.ActiveOnly = true;
  entrada.UseDirectInput = true;
  entrada.Keyboard.Enabled = true;
  entrada.Keyboard.BindInputStates = true;
  const auto lista = EmbeddedAsset(lista_guardada);
  if (lista.size() != kKeyAssignBytes) throw std::runtime_error("the stored key list is damaged");
  entrada.Keyboard.SetKeyAssigns(lista);
  entrada.Joystick.Enabled = con_joystick;
  entrada.Joystick.BindInputStates = true;
  entrada.Joystick.ID = 0;
  entrada.Joystick.DeadZoneX = entrada.Joystick.DeadZoneY = entrada.Joystick.DeadZoneZ = 50;
  entrada.Joystick.RangeX = entrada.Joystick.RangeY = entrada.Joystick.RangeZ = 1000;
  entrada.Joystick.AutoCenter = true;
  entrada.Joystick.ForceFeedback = false;
  entrada.Mouse.Enabled = false;
  entrada.Mouse.BindInputStates = false;
}

}  // namespace

void TForm1::CargarEntradas() {
  Disenar(entrada, false, "entrada.keys");
  Disenar(entrada_2pl, true, "entrada_2pl.keys");
}
