#include "support/game.h"

#include <SDL.h>

#include "embedded_assets.h"
#include "modos.h"
#include "opciones.h"

GameTest::GameTest() { Restart(); }

GameTest::GameTest(std::string_view options) {
  folder.Write("OPC", options);
  Restart();
}

GameTest::~GameTest() {
  form.reset();
  velocidad = 1;
  dificultad = 1;
  pantalla_completa = false;
  idioma = 1;
}

void GameTest::Restart() {
  form.reset();
  Application.Initialize(host);
  modo_un_jugador = modo_dos_jugadores = modo_demo = false;
  form = std::make_unique<TForm1>();
  Application.SetMainForm(*form);
}

void GameTest::Press(int key) {
  host.events.push_back({HostEvent::Kind::KeyDown, key});
  Application.ProcessMessages();
}

bool GameTest::Shows(const TDirectDrawSurface& surface, const char* file, int x, int y) {
  const auto bytes = EmbeddedAsset(file);
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
  SDL_FreeSurface(loaded);
  bool shows = true;
  for (int py = 0; py < picture->h && shows; ++py) {
    const auto* row = reinterpret_cast<const std::uint16_t*>(static_cast<const std::uint8_t*>(picture->pixels) +
                                                             py * picture->pitch);
    for (int px = 0; px < picture->w && shows; ++px)
      if (row[px] != 0xFFFF) shows = surface.Pixel(x + px, y + py) == row[px];
  }
  SDL_FreeSurface(picture);
  return shows;
}
