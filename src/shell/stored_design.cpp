// The main window as designed: the settings every component has when the window is loaded.
#include "platform/virtual_key_codes.h"
#include "presentation/pictures.h"
#include "shell/ventana.h"

namespace trompezula {

namespace {

// Names and captions one menu entry, gives it a shortcut key (0 for none) and appends it to
// `parent`, so entries appear in the order of the calls.
void Item(TMenuItem& parent, TMenuItem& item, const char* name, const char* caption, int shortcut = 0) {
  item.Name = name;
  item.Caption = caption;
  item.ShortCut = shortcut;
  parent.Add(item);
}

}  // namespace

// Each entry is added to its parent before any entry goes under it, so the tree is built from the
// top down. The handlers are wired next, then the pictures and sounds are loaded, and both timers
// are set last.
void TForm1::CargarDiseno() {
  SetMenu(MainMenu1);
  Item(MainMenu1, Juego1, "Juego1", "Juego");
  Item(Juego1, Empezar1, "Empezar1", "Empezar", vk::kF2);
  Item(Juego1, N2Jugadores1, "N2Jugadores1", "2 Jugadores", vk::kF3);
  Item(Juego1, Multiplayer1, "Multiplayer1", "2 Jugadores Red (!!!)", vk::kF4);
  Item(Juego1, Demo1, "Demo1", "Demo", vk::kF6);
  Item(Juego1, PausaP1, "PausaP1", "Pausa (P)");
  Item(Juego1, N1, "N1", "-");
  Item(Juego1, Salir1, "Salir1", "Salir (ESC)");
  Item(MainMenu1, Opciones1, "Opciones1", "Opciones");
  Item(Opciones1, Velocidad1, "Velocidad1", "Velocidad");
  Item(Velocidad1, Lenta1, "Lenta1", "Lenta");
  Item(Velocidad1, Media1, "Media1", "Media");
  Item(Velocidad1, Rpida1, "Rpida1", "Rápida");
  Item(Opciones1, Dificultad1, "Dificultad1", "Dificultad");
  Item(Dificultad1, Fcil1, "Fcil1", "Fácil");
  Item(Dificultad1, Meda1, "Meda1", "Media");
  Item(Dificultad1, Difcil1, "Difcil1", "Difícil");
  Item(Opciones1, Idioma1, "Idioma1", "Idioma - Language");
  Item(Idioma1, Espaol1, "Espaol1", "Español");
  // Spanish starts checked. FormCreate may switch it to match the saved options, and it stays
  // checked when the saved language is neither 0 nor 1.
  Espaol1.Checked = true;
  Item(Idioma1, English1, "English1", "English");
  Item(Opciones1, PantallaCompleta1, "PantallaCompleta1", "Pantalla Completa", vk::kF5);
  Item(MainMenu1, Calumbreta1, "Calumbreta1", "Calumbreta");
  Item(Calumbreta1, Ayuda1, "Ayuda1", "Ayuda", vk::kF1);
  Item(Calumbreta1, N2, "N2", "-");
  Item(Calumbreta1, Acercade1, "Acercade1", "Acerca de...", vk::kF7);

  // Only the leaf entries get handlers. The headers Juego1, Opciones1, Velocidad1, Dificultad1,
  // Idioma1 and Calumbreta1, and the separators N1 and N2, have none.
  Salir1.OnClick = [this] { Salir1Click(); };
  PantallaCompleta1.OnClick = [this] { PantallaCompleta1Click(); };
  Acercade1.OnClick = [this] { Acercade1Click(); };
  Empezar1.OnClick = [this] { Empezar1Click(); };
  N2Jugadores1.OnClick = [this] { N2Jugadores1Click(); };
  Demo1.OnClick = [this] { Demo1Click(); };
  PausaP1.OnClick = [this] { PausaP1Click(); };
  Multiplayer1.OnClick = [this] { Multiplayer1Click(); };
  Lenta1.OnClick = [this] { Lenta1Click(); };
  Media1.OnClick = [this] { Media1Click(); };
  Rpida1.OnClick = [this] { Rpida1Click(); };
  Fcil1.OnClick = [this] { Fcil1Click(); };
  Meda1.OnClick = [this] { Meda1Click(); };
  Difcil1.OnClick = [this] { Difcil1Click(); };
  Espaol1.OnClick = [this] { Espaol1Click(); };
  English1.OnClick = [this] { English1Click(); };
  Ayuda1.OnClick = [this] { Ayuda1Click(); };

  OnKeyDown = [this](int key) { FormKeyDown(key); };
  OnCloseQuery = [this](bool& can_close) { FormCloseQuery(can_close); };
  // Each activation works out the caption again, so the pause mark that an inactive window shows
  // goes away when it becomes active.
  OnActivate = [this] { PonerTitulo(); };

  DXDraw1.OnInitializeSurface = [this] { DXDraw1InitializeSurface(); };
  DXDraw1.OnMouseMove = [this] { DXDraw1MouseMove(); };

  // The drawing surface is attached before CargarImagenes runs, just as the sound device is
  // attached before CargarSonidos.
  imagenes.DXDraw = &DXDraw1;
  CargarImagenes(imagenes);

  DXWaveList1.DXSound = &DXSound1;
  CargarSonidos(DXWaveList1);

  DXTimer1.ActiveOnly = true;
  // The frame timer starts off, so no frame ticks until a mode starts.
  DXTimer1.SetEnabled(false);
  DXTimer1.OnTimer = [this] { DXTimer1Timer(); };
  // 30000 ms: the attract timer starts enabled and brings on the demo after 30 seconds with no
  // mode running.
  Timer1.Interval = 30000;
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer1.SetEnabled(true);
}

}  // namespace trompezula
