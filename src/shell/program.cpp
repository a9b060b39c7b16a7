/*
 * Sets up the application and the main window, applies the recording and online-play requests from
 * the command line, then runs the message loop until the window closes.
 */
#include "shell/program.h"

#include "platform/application.h"
#include "shell/linea_de_ordenes.h"
#include "shell/ventana.h"

namespace trompezula {

void EjecutarPrograma(Host& host, const Ordenes& ordenes) {
  Application.Initialize(host);
  Application.Title = "Trompezula";
  TForm1 form;
  Application.SetMainForm(form);
  if (!ordenes.grabar.empty()) form.Grabar(ordenes.grabar);
  if (ordenes.anfitrion || ordenes.invitado) {
    PartidaEnLinea::Ajustes ajustes;
    ajustes.anfitrion = ordenes.anfitrion.has_value();
    // When both are given, the host setting wins.
    ajustes.destino = ordenes.anfitrion ? *ordenes.anfitrion : *ordenes.invitado;
    form.JugarEnLinea(ajustes);
  }
  Application.Run();
}

}  // namespace trompezula
