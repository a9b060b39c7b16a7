// Help (F1): the desktop opens "ayuda.htm" from the working folder with its own application. The
// game neither waits for it nor reports a missing document.
#include "main.h"
#include "system.h"

void TForm1::Ayuda1Click() { ShellExecuteA("ayuda.htm"); }
