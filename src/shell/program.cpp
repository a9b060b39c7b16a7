#include "program.h"

#include "application.h"
#include "main.h"

void EjecutarPrograma(Host& host) {
  Application.Initialize(host);
  Application.Title = "Trompezula";
  TForm1 form;
  Application.SetMainForm(form);
  Application.Run();
}
