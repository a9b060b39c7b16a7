// Fills and picture drawing on the back surface give, pixel for pixel, what SDL's own fill and
// colour-keyed blit give: for every pattern of the game's pictures, at places cut by each edge of
// the surface and by its clip rectangle, and for fills of odd sizes, whole rows and cut corners.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "assets/embedded_assets.h"
#include "platform/dxdraw.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "presentation/pictures.h"
#include "support/test_host.h"

namespace trompezula {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

std::uint16_t PixelOf(const SDL_Surface* surface, int x, int y) {
  return static_cast<const std::uint16_t*>(surface->pixels)[y * surface->pitch / 2 + x];
}

// The game's picture `design` as SDL blits it: converted to the back surface's format, its key
// compared after the conversion.
SurfacePtr SdlPicture(const PictureDesign& design) {
  const auto bytes = EmbeddedAsset(std::string(design.name) + ".bmp");
  const SurfacePtr loaded = Own(SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  SurfacePtr picture = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB565, 0));
  const TColor key = design.transparent_color;
  if (design.transparent)
    SDL_SetColorKey(picture.get(), SDL_TRUE, SDL_MapRGB(picture->format, key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF));
  return picture;
}

class DrawingTest : public HostTest {
 protected:
  DrawingTest() : reference_(Own(SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 16, SDL_PIXELFORMAT_RGB565))) {
    list.DXDraw = &display;
    display.Initialize(false);
    Scribble();
  }

  // Both surfaces start from the same picture, different at every pixel of a row, so a pixel
  // written wrongly or left unwritten shows.
  void Scribble() {
    for (SDL_Surface* surface : {display.Surface().Sdl(), reference_.get()})
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
          static_cast<std::uint16_t*>(surface->pixels)[y * surface->pitch / 2 + x] =
              static_cast<std::uint16_t>(x * 97 + y * 31);
  }

  void Clip(const SDL_Rect& clip) {
    SDL_SetClipRect(display.Surface().Sdl(), &clip);
    SDL_SetClipRect(reference_.get(), &clip);
  }

  ::testing::AssertionResult SameAsSdl() const {
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (display.Surface().Pixel(x, y) != PixelOf(reference_.get(), x, y))
          return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << "): "
                                               << display.Surface().Pixel(x, y) << " against SDL's "
                                               << PixelOf(reference_.get(), x, y);
    return ::testing::AssertionSuccess();
  }

  TForm form;
  TDXDraw display{form};
  TDXImageList list;
  SurfacePtr reference_;
};

struct FillCase {
  struct {
    int left, top, right, bottom;
  } rect;
  std::uint32_t raw;
};

// Only the low 16 bits of a raw value reach a pixel (the game passes white as 0xFFFFFF).
std::uint16_t Low16(std::uint32_t raw) { return static_cast<std::uint16_t>(raw); }

TEST_F(DrawingTest, FillsMatchSdl) {
  const std::vector<FillCase> cases = {
      {{72, 30, 575, 355}, 0xFFFFFF},   // the ring floor: odd width, starting on a word boundary
      {{73, 31, 574, 354}, 0x1234},     // odd start, odd width, a value of two different bytes
      {{0, 0, 640, 12}, 0x0841},        // whole rows, end to end
      {{0, 470, 640, 480}, 0xABCD0000}, // whole rows of a value whose low half is 0
      {{-5, -7, 3, 2}, 0xF800},         // cut at the top-left corner
      {{630, 470, 700, 500}, 0x07E0},   // cut at the bottom-right corner
      {{3, 0, 4, 480}, 0x001F},         // one column
      {{639, 479, 640, 480}, 0xFFFF},   // the last pixel
      {{600, 100, 100, 200}, 0x1111},   // right before left: nothing
      {{10, 10, 10, 20}, 0x2222},       // no width: nothing
  };
  for (const FillCase& c : cases) {
    display.Surface().FillRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.raw);
    const SDL_Rect rect{c.rect.left, c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top};
    if (rect.w > 0 && rect.h > 0) SDL_FillRect(reference_.get(), &rect, Low16(c.raw));
    ASSERT_TRUE(SameAsSdl()) << "FillRect " << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
                             << c.rect.bottom << " with " << c.raw;
  }
  for (const std::uint32_t raw : {0x0u, 0xFFFFFFu, 0x1234u, 0xABCD1234u}) {
    display.Surface().Fill(raw);
    SDL_FillRect(reference_.get(), nullptr, Low16(raw));
    ASSERT_TRUE(SameAsSdl()) << "Fill with " << raw;
  }
}

TEST_F(DrawingTest, FillsKeepInsideTheClipRectangle) {
  Clip({101, 50, 333, 77});
  display.Surface().Fill(0x1234);
  SDL_FillRect(reference_.get(), nullptr, 0x1234);
  display.Surface().FillRect(0, 60, 640, 480, 0xFFFF);
  SDL_Rect lower{0, 60, 640, 420};
  SDL_FillRect(reference_.get(), &lower, 0xFFFF);
  EXPECT_TRUE(SameAsSdl());
}

TEST_F(DrawingTest, EveryPatternOfEveryPictureDrawsAsSdlBlitsIt) {
  CargarImagenes(list);
  // Inside; cut by the left and top edges; by the right and bottom ones; mostly outside; wholly
  // outside; one pixel inside.
  const std::vector<SDL_Point> places = {{10, 20}, {-7, -5}, {600, 440}, {-200, 100}, {700, 100}, {639, 479}};
  for (const PictureDesign& design : kPictureDesigns) {
    const TPictureCollectionItem& item = list.Items.Find(design.name);
    const SurfacePtr picture = SdlPicture(design);
    const int width = design.pattern_width > 0 ? design.pattern_width : picture->w;
    const int height = design.pattern_height > 0 ? design.pattern_height : picture->h;
    ASSERT_EQ(item.PatternCount(), (picture->w / width) * (picture->h / height)) << design.name;
    for (int pattern = 0; pattern < item.PatternCount(); ++pattern) {
      for (const SDL_Point& place : places) {
        item.Draw(display.Surface(), place.x, place.y, pattern);
        SDL_Rect cell{(pattern % (picture->w / width)) * width, (pattern / (picture->w / width)) * height, width,
                      height};
        SDL_Rect at{place.x, place.y, 0, 0};
        SDL_BlitSurface(picture.get(), &cell, reference_.get(), &at);
      }
      ASSERT_TRUE(SameAsSdl()) << design.name << " pattern " << pattern;
    }
  }
}

TEST_F(DrawingTest, PicturesKeepInsideTheClipRectangle) {
  CargarImagenes(list);
  Clip({250, 150, 100, 60});
  const PictureDesign& boxer = kPictureDesigns[0];
  const SurfacePtr sheet = SdlPicture(boxer);
  for (const SDL_Point& place : std::vector<SDL_Point>{{200, 120}, {300, 170}, {180, 190}, {320, 100}}) {
    list.Items.Find(boxer.name).Draw(display.Surface(), place.x, place.y, 7);
    SDL_Rect cell{2 * 120, 90, 120, 90};
    SDL_Rect at{place.x, place.y, 0, 0};
    SDL_BlitSurface(sheet.get(), &cell, reference_.get(), &at);
  }
  EXPECT_TRUE(SameAsSdl());
}

}  // namespace
}  // namespace trompezula
