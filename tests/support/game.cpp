/*
 * Sets up the game fixture and checks its pictures. Each start destroys the old form, initializes
 * the application again on the same headless host and sets a new main form, so the working folder
 * and its options file carry over a restart. Key presses join the host's event queue and are
 * handled by one pass of the message loop.
 */
#include "support/game.h"

#include <SDL.h>

#include "assets/embedded_assets.h"

namespace trompezula {

GameTest::GameTest() { Restart(); }

GameTest::GameTest(std::string_view options) {
  folder.Write("OPC", options);
  Restart();
}

void GameTest::Restart() {
  form.reset();
  Application.Initialize(host);
  form = std::make_unique<TForm1>();
  Application.SetMainForm(*form);
}

void GameTest::Press(int key) {
  host.events.push_back({HostEvent::Kind::KeyDown, key});
  Application.ProcessMessages();
}

void GameTest::Settle() {
  while (Application.Holding() && !Application.Terminated()) Application.ProcessMessages(1000);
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

}  // namespace trompezula
