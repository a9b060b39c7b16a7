// A drawing surface written out as a 24-bit BMP: every pixel widened by repeating its top bits.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>

#include "platform/dxdraw.h"
#include "platform/save_bmp.h"
#include "support/temp_folder.h"

namespace trompezula {
namespace {

struct Widening {
  std::uint16_t rgb565;
  std::uint8_t r, g, b;
};

TEST(SaveSurfaceBmp, WidensEachChannelByRepeatingItsTopBits) {
  // White stays full white (a plain shift would give 248, 252, 248); the lowest step of each
  // channel becomes 8, 4, 8; the top bits come back as the low ones.
  const Widening cases[] = {
      {0xFFFF, 255, 255, 255}, {0x0000, 0, 0, 0},   {0x0821, 8, 4, 8},       {0xF800, 255, 0, 0},
      {0x07E0, 0, 255, 0},     {0x001F, 0, 0, 255}, {0x8410, 132, 130, 132}, {0x7BEF, 123, 125, 123},
  };
  TempFolder folder;
  TDirectDrawSurface surface(640, 480);
  surface.Fill(0x1234);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    surface.FillRect(i, 479, i + 1, 480, cases[i].rgb565);  // along the bottom row
  ASSERT_TRUE(SaveSurfaceBmp(surface, "shot.bmp"));

  SDL_Surface* bmp = SDL_LoadBMP("shot.bmp");
  ASSERT_NE(bmp, nullptr) << SDL_GetError();
  EXPECT_EQ(bmp->w, 640);
  EXPECT_EQ(bmp->h, 480);
  EXPECT_EQ(bmp->format->BitsPerPixel, 24);
  const auto* row = static_cast<const std::uint8_t*>(bmp->pixels) + 479 * bmp->pitch;
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    std::uint8_t r = 0, g = 0, b = 0;
    const std::uint8_t* p = row + i * 3;
    SDL_GetRGB(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16, bmp->format, &r, &g, &b);
    EXPECT_EQ((std::array{r, g, b}), (std::array{cases[i].r, cases[i].g, cases[i].b})) << std::hex << cases[i].rgb565;
  }
  SDL_FreeSurface(bmp);
}

TEST(SaveSurfaceBmp, ReportsAFileItCannotWrite) {
  TempFolder folder;
  const TDirectDrawSurface surface(640, 480);
  EXPECT_FALSE(SaveSurfaceBmp(surface, "no/such/folder/shot.bmp"));
}

}  // namespace
}  // namespace trompezula
