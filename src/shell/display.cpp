// The switch between full screen and a window.
#include "presentation/pantallas.h"
#include "shell/ventana.h"

namespace trompezula {

namespace {

void PonerMarco(TForm1& form, bool completa) {
  form.SetBorderStyle(completa ? TBorderStyle::bsNone : TBorderStyle::bsSingle);
  // Hidden top-level menus keep their items' shortcut keys working.
  form.Juego1.Visible = !completa;
  form.Opciones1.Visible = !completa;
  form.Calumbreta1.Visible = !completa;
}

void CambiarPantalla(TDXDraw& pantalla, TForm1& form, bool completa) {
  PonerMarco(form, completa);
  pantalla.Initialize(completa);
  // A full screen the desktop refused leaves the window as it was: windowed, with its border,
  // its menus and its cursor, and "full screen" unchecked, so the next F5 asks again.
  if (completa && !pantalla.FullScreen()) {
    form.PantallaCompleta1.Checked = false;
    PonerMarco(form, false);
  }
  if (!form.DXTimer1.Enabled()) MostrarPortada(pantalla, form.imagenes);
  pantalla.Flip();
}

}  // namespace

void ActivarPantallaCompleta(TDXDraw& pantalla, TForm1& form) { CambiarPantalla(pantalla, form, true); }

void DesactivarPantallaCompleta(TDXDraw& pantalla, TForm1& form) { CambiarPantalla(pantalla, form, false); }

}  // namespace trompezula
