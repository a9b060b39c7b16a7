// The pictures and sounds the program carries, as the image list and wave list hold them.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/dxdraw.h"
#include "assets/embedded_assets.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "presentation/pictures.h"
#include "platform/sound.h"
#include "support/test_host.h"

namespace trompezula {
namespace {

// The expected attributes of one picture, compared field by field with the image list's item at
// the same index; key is the transparent colour the item must carry even where transparent is
// false.
struct PictureRow {
  const char* name;
  int width, height, pattern_width, pattern_height, patterns;
  bool transparent;
  TColor key;
};

// Order matters, because item i is checked against row i. The two sheets of 600x450 cut into
// 120x90 patterns give 5 across by 5 down, so 25 patterns; a pattern size of 0 leaves the whole
// picture as a single pattern.
const PictureRow kRows[] = {
    {"boxer", 600, 450, 120, 90, 25, true, clWhite},
    {"enemigo", 600, 450, 120, 90, 25, true, clWhite},
    {"ring", 530, 360, 0, 0, 1, true, clWhite},
    {"panel", 480, 105, 0, 0, 1, true, clWhite},
    {"1", 40, 56, 0, 0, 1, true, clWhite}, {"2", 40, 56, 0, 0, 1, true, clWhite},
    {"3", 40, 56, 0, 0, 1, true, clWhite}, {"4", 40, 56, 0, 0, 1, true, clWhite},
    {"5", 40, 56, 0, 0, 1, true, clWhite}, {"6", 40, 56, 0, 0, 1, true, clWhite},
    {"7", 40, 56, 0, 0, 1, true, clWhite}, {"8", 40, 56, 0, 0, 1, true, clWhite},
    {"9", 40, 56, 0, 0, 1, true, clWhite}, {"0", 40, 56, 0, 0, 1, true, clWhite},
    {"ko", 80, 56, 0, 0, 1, true, clWhite},
    {"win", 80, 56, 0, 0, 1, true, clWhite},
    {"0_", 25, 30, 0, 0, 1, true, clWhite}, {"1_", 25, 30, 0, 0, 1, true, clWhite},
    {"2_", 25, 30, 0, 0, 1, true, clWhite}, {"3_", 25, 30, 0, 0, 1, true, clWhite},
    {"4_", 25, 30, 0, 0, 1, true, clWhite}, {"5_", 25, 30, 0, 0, 1, true, clWhite},
    {"6_", 25, 30, 0, 0, 1, true, clWhite}, {"7_", 25, 30, 0, 0, 1, true, clWhite},
    {"8_", 25, 30, 0, 0, 1, true, clWhite}, {"9_", 25, 30, 0, 0, 1, true, clWhite},
    {"dp", 25, 30, 0, 0, 1, true, clWhite},
    {"interf", 413, 442, 0, 0, 1, false, 3289650},
    {"acerca", 377, 480, 0, 0, 1, false, 1184274},
};

using PicturesTest = HostTest;

TEST_F(PicturesTest, ImageListHoldsThe29PicturesInOrder) {
  TDXImageList imagenes;
  CargarImagenes(imagenes);
  ASSERT_EQ(imagenes.Items.Count(), 29);
  for (int i = 0; i < 29; ++i) {
    const PictureRow& row = kRows[i];
    TPictureCollectionItem& item = imagenes.Items[i];
    // Names the picture in every failure of this iteration, since the index alone would not tell
    // which one failed.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(item.Name, row.name);
    EXPECT_EQ(item.Width(), row.width);
    EXPECT_EQ(item.Height(), row.height);
    EXPECT_EQ(item.PatternWidth, row.pattern_width);
    EXPECT_EQ(item.PatternHeight, row.pattern_height);
    EXPECT_EQ(item.PatternCount(), row.patterns);
    EXPECT_EQ(item.Transparent, row.transparent);
    EXPECT_EQ(item.TransparentColor, row.key);
  }
}

// Pattern 25 is one past the last of the 25 patterns (0 to 24). Pattern 4 is a real cell, yet
// neither may change any pixel of the 120x90 area it would cover.
TEST_F(PicturesTest, SpriteSheetPattern4IsEmptyAndPattern25DrawsNothing) {
  TForm form;
  TDXDraw display(form);
  TDXImageList imagenes;
  imagenes.DXDraw = &display;
  CargarImagenes(imagenes);
  display.Initialize(false);
  for (const char* sheet : {"boxer", "enemigo"}) {
    for (int pattern : {4, 25}) {
      // Refilled before each draw so a pixel left by an earlier case cannot hide a change or fake
      // one.
      display.Surface().Fill(0x0841);
      imagenes.Items.Find(sheet).Draw(display.Surface(), 100, 100, pattern);
      for (int y = 100; y < 190; ++y)
        for (int x = 100; x < 220; ++x)
          ASSERT_EQ(display.Surface().Pixel(x, y), 0x0841) << sheet << " pattern " << pattern;
    }
  }
}

struct WaveRow {
  const char* name;
  int rate;
  Uint32 samples;
  int max_playing;
};

// Each sound is decoded by SDL from its stored bytes, so the stored file's own format is checked,
// not just the item's fields.
TEST_F(PicturesTest, WaveListHoldsGolpeThenTimbreInTheirFormats) {
  TDXWaveList sonidos;
  CargarSonidos(sonidos);
  ASSERT_EQ(sonidos.Count(), 2);
  // golpe may play up to five copies at once, timbre only one.
  const WaveRow rows[] = {{"golpe", 8000, 2720, 5}, {"timbre", 22050, 23911, 1}};
  for (int i = 0; i < 2; ++i) {
    TWaveCollectionItem& item = sonidos[i];
    EXPECT_EQ(item.Name, rows[i].name);
    EXPECT_EQ(item.MaxPlayingCount, rows[i].max_playing);
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 lets SDL close the memory stream itself; a null return means the bytes are not a
    // readable wave file.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(item.Wave.data(), static_cast<int>(item.Wave.size())), 1, &format,
                             &buffer, &length),
              nullptr);
    EXPECT_EQ(format.freq, rows[i].rate);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    // length counts bytes, and mono 16-bit samples take 2 bytes each, so 2720 samples give 5440.
    EXPECT_EQ(length, rows[i].samples * 2);
    SDL_FreeWAV(buffer);
  }
}

// An unknown name yields an empty asset rather than an error.
TEST(EmbeddedAssets, UnknownFileIsEmpty) { EXPECT_TRUE(EmbeddedAsset("missing.bmp").empty()); }

}  // namespace
}  // namespace trompezula
