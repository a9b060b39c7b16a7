// Trompezula in a web browser. The browser owns the loop: the game runs one pass of its message
// loop per animation frame and never waits. A tab is closed by its browser, not by the game, so
// Esc saves the options and goes back to the title; and since a page may be closed at any time,
// the options are written as soon as the menu changes them.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

#include "platform/application.h"
#include "platform/sdl_host.h"
#include "shell/ventana.h"

namespace {

using trompezula::Application;
using trompezula::TForm1;
using trompezula::ValoresOpciones;

// The page around the picture (web/page.js): its one-line note, and its line of controls in the
// game's language.
EM_JS(void, MostrarNota, (const char* texto), { trompezulaPage.showNote(UTF8ToString(texto)); });
EM_JS(void, PonerIdiomaDeLaPagina, (bool espanol), { trompezulaPage.setLanguage(espanol); });

class JuegoEnLaPagina {
 public:
  JuegoEnLaPagina() {
    Application.Initialize(host_);
    Application.Title = "Trompezula";
    form_ = std::make_unique<TForm1>();
    Application.SetMainForm(*form_);
    guardadas_ = form_->OpcionesDelMenu();
    PonerIdiomaDeLaPagina(form_->Espaol1.Checked);
    form_->OnCloseQuery = [this](bool& can_close) { VolverAlTitulo(can_close); };
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false,
                                             &JuegoEnLaPagina::PantallaCompletaCambiada);
  }

  void Pasada() {
    Application.ProcessMessages(0);
    if (salio_de_pantalla_completa_ && !Application.Holding()) {
      salio_de_pantalla_completa_ = false;
      if (form_->PantallaCompleta1.Checked) form_->PantallaCompleta1.Click();
    }
    GuardarSiCambiaron();
  }

 private:
  // Esc or "Salir": what closing does on the desktop (out of full screen, the options saved),
  // then the title screen, as after the about screen: a paused match can still be resumed.
  void VolverAlTitulo(bool& can_close) {
    form_->DXTimer1.SetEnabled(false);
    form_->PantallaCompleta1.Checked = false;
    form_->FormCloseQuery(can_close);
    guardadas_ = form_->OpcionesDelMenu();
    can_close = false;
    form_->Timer1.SetEnabled(false);
    form_->Timer1.SetEnabled(true);
    MostrarNota(form_->Espaol1.Checked ? "Opciones guardadas. Para salir, cierra la pestaña."
                                       : "Options saved. To quit, close the tab.");
  }

  void GuardarSiCambiaron() {
    const ValoresOpciones valores = form_->OpcionesDelMenu();
    if (valores == guardadas_) return;
    form_->GuardarOpciones();
    if (valores[3] != guardadas_[3]) PonerIdiomaDeLaPagina(form_->Espaol1.Checked);
    guardadas_ = valores;
  }

  // The browser leaves full screen on its own too (its Esc, its button): the game follows, with
  // its menu back, in the next pass.
  static EM_BOOL PantallaCompletaCambiada(int, const EmscriptenFullscreenChangeEvent* evento, void* juego) {
    if (!evento->isFullscreen) static_cast<JuegoEnLaPagina*>(juego)->salio_de_pantalla_completa_ = true;
    return false;
  }

  trompezula::SdlHost host_;
  std::unique_ptr<TForm1> form_;
  ValoresOpciones guardadas_{};
  bool salio_de_pantalla_completa_ = false;
};

}  // namespace

int main() {
  // The game lives as long as the page: the browser calls it back, main only sets it going.
  static JuegoEnLaPagina juego;
  emscripten_set_main_loop_arg([](void* j) { static_cast<JuegoEnLaPagina*>(j)->Pasada(); }, &juego, 0, false);
  return 0;
}
