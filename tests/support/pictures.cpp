/*
 * Builds and reads BMPs in memory with SDL for the image-list tests. A colour function paints a
 * 24-bit surface that is saved to a byte buffer, and embedded assets are loaded, converted to
 * RGB565 and sampled one pixel at a time.
 */
#include "support/pictures.h"

#include <SDL.h>

#include <stdexcept>

#include "assets/embedded_assets.h"

namespace trompezula {

std::vector<std::uint8_t> MakeBmp(int width, int height, const std::function<Rgb(int x, int y)>& colour) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24);
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const Rgb c = colour(x, y);
      // BGR24 stores each pixel blue first.
      row[3 * x] = c.b;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.r;
    }
  }
  // This leaves 200 bytes for the headers plus rows padded to four bytes (width 5 gives 15 bytes,
  // padded to 16). The buffer is then cut to the length SDL wrote.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(200 + (width * 3 + 3) / 4 * 4 * height));
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (SDL_SaveBMP_RW(surface, out, 0) != 0) throw std::runtime_error(SDL_GetError());
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

std::uint16_t Rgb565(Rgb c) {
  // Keeps the top 5, 6 and 5 bits, so (255, 128, 0) gives 31<<11 | 32<<5 | 0 = 0xFC00.
  return static_cast<std::uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

std::uint16_t AssetPixel(const char* file, int x, int y) {
  const auto bytes = EmbeddedAsset(file);
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) throw std::runtime_error(SDL_GetError());
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
  SDL_FreeSurface(loaded);
  const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch;
  const std::uint16_t pixel = reinterpret_cast<const std::uint16_t*>(row)[x];
  SDL_FreeSurface(converted);
  return pixel;
}

}  // namespace trompezula
