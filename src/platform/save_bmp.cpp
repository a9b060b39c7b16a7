/*
 * Copies a 16-bit surface row by row into a new 24-bit SDL surface, saves that as a BMP, and frees
 * it whatever the result.
 */
#include "platform/save_bmp.h"

#include <SDL.h>

#include <cstdint>

#include "platform/dxdraw.h"

namespace trompezula {

namespace {

// Repeating the top bits fills the low ones: 31 becomes 255 and 0 stays 0.
std::uint8_t Widen5(unsigned v) { return static_cast<std::uint8_t>(v << 3 | v >> 2); }
std::uint8_t Widen6(unsigned v) { return static_cast<std::uint8_t>(v << 2 | v >> 4); }

}  // namespace

bool SaveSurfaceBmp(const TDirectDrawSurface& surface, const std::string& path) {
  const SDL_Surface* from = surface.Sdl();
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, from->w, from->h, 24, SDL_PIXELFORMAT_BGR24);
  if (!to) return false;
  for (int y = 0; y < from->h; ++y) {
    // Rows are found through pitch, which can be wider than the row's pixels.
    const auto* in =
        reinterpret_cast<const std::uint16_t*>(static_cast<const std::uint8_t*>(from->pixels) + y * from->pitch);
    auto* out = static_cast<std::uint8_t*>(to->pixels) + y * to->pitch;
    for (int x = 0; x < from->w; ++x, out += 3) {
      const unsigned pixel = in[x];
      // The low five bits go to byte 0, the middle six to byte 1 and the top five to byte 2.
      out[0] = Widen5(pixel & 0x1F);
      out[1] = Widen6(pixel >> 5 & 0x3F);
      out[2] = Widen5(pixel >> 11);
    }
  }
  // The surface is freed before returning, whether or not the save worked.
  const bool written = SDL_SaveBMP(to, path.c_str()) == 0;
  SDL_FreeSurface(to);
  return written;
}

}  // namespace trompezula
