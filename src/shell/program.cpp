#include "shell/program.h"

#include "platform/application.h"
#include "shell/ventana.h"

namespace trompezula {

void EjecutarPrograma(Host& host) {
  Application.Initialize(host);
  Application.Title = "Trompezula";
  TForm1 form;
  Application.SetMainForm(form);
  Application.Run();
}

}  // namespace trompezula
