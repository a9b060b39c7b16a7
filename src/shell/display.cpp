// The switch between full screen and a window.
#include "funciones.h"
#include "main.h"

namespace {

void CambiarPantalla(TDXDraw& pantalla, TForm1& form, bool completa) {
  form.SetBorderStyle(completa ? TBorderStyle::bsNone : TBorderStyle::bsSingle);
  // Hidden top-level menus keep their items' shortcut keys working.
  form.Juego1.Visible = !completa;
  form.Opciones1.Visible = !completa;
  form.Calumbreta1.Visible = !completa;
  if (completa)
    pantalla.Options.insert(TDXDrawOption::doFullScreen);
  else
    pantalla.Options.erase(TDXDrawOption::doFullScreen);
  pantalla.Initialize();
  if (!form.AlgunTemporizadorActivo()) MostrarPortada(pantalla, form.imagenes);
  pantalla.Flip();
}

}  // namespace

void ActivarPantallaCompleta(TDXDraw& pantalla, TForm1& form) { CambiarPantalla(pantalla, form, true); }

void DesactivarPantallaCompleta(TDXDraw& pantalla, TForm1& form) { CambiarPantalla(pantalla, form, false); }
