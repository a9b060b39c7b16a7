// The image list: finding pictures by name, cutting patterns, keyed and clipped drawing.
#include <gtest/gtest.h>

#include "platform/dxdraw.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "support/pictures.h"
#include "support/test_host.h"

namespace trompezula {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kBlue{0, 0, 200};

class ImageListTest : public HostTest {
 protected:
  // Every test starts from an all-zero back surface, so 0 marks a pixel that nothing drew.
  ImageListTest() {
    list.DXDraw = &display;
    display.Initialize(false);
    display.Surface().Fill(0);
  }

  // A 3x2 sheet of 4x3 patterns: pattern n has its top-left pixel at brightness 10 * (n + 1),
  // the rest of the pattern red, and a white (keyed) last column.
  TPictureCollectionItem& AddSheet(const char* name) {
    TPictureCollectionItem& item = list.Items.Add();
    item.Name = name;
    item.PatternWidth = 4;
    item.PatternHeight = 3;
    // 12x6 pixels over 4x3 patterns give 3 columns by 2 rows, so 6 patterns.
    item.LoadFromBmp(MakeBmp(12, 6, [](int x, int y) {
      if (x % 4 == 3) return kWhite;
      if (x % 4 == 0 && y % 3 == 0) {
        // The pattern index is row * 3 + column. At x=8, y=3 the cell is column 2, row 1, which is
        // pattern 5, and its level is 8 * 6 = 48.
        const auto level = static_cast<std::uint8_t>(8 * ((y / 3) * 3 + x / 4 + 1));
        return Rgb{level, level, level};
      }
      return kRed;
    }));
    return item;
  }

  TForm form;
  TDXDraw display{form};
  TDXImageList list;
};

// Find ignores letter case and hands back the very item the list added, as the address comparison
// shows.
TEST_F(ImageListTest, FindsByNameIgnoringCase) {
  TPictureCollectionItem& sheet = AddSheet("boxer");
  EXPECT_EQ(&list.Items.Find("boxer"), &sheet);
  EXPECT_EQ(&list.Items.Find("BoXeR"), &sheet);
}

// A missing name throws EPictureCollectionError, and its text quotes the name that was asked for.
TEST_F(ImageListTest, MissingNameFailsWithTheNotFoundMessage) {
  AddSheet("boxer");
  try {
    list.Items.Find("10_");
    FAIL() << "no error for a missing picture";
  } catch (const EPictureCollectionError& error) {
    EXPECT_STREQ(error.what(), "Image '10_' not found");
  }
}

// Pixel (10,20) is the drawn pattern's top-left, and its level 8 * (pattern + 1) shows which cell
// was cut; (11,20) beside it must be red.
TEST_F(ImageListTest, PatternsAreCutLeftToRightThenTopToBottom) {
  TPictureCollectionItem& sheet = AddSheet("sheet");
  ASSERT_EQ(sheet.PatternCount(), 6);
  for (int pattern = 0; pattern < 6; ++pattern) {
    display.Surface().Fill(0);
    sheet.Draw(display.Surface(), 10, 20, pattern);
    const auto level = static_cast<std::uint8_t>(8 * (pattern + 1));
    EXPECT_EQ(display.Surface().Pixel(10, 20), Rgb565({level, level, level})) << "pattern " << pattern;
    EXPECT_EQ(display.Surface().Pixel(11, 20), Rgb565(kRed));
  }
}

// With the pattern sizes left at 0, the 7x5 picture draws as one pattern. (6,4) is its last pixel,
// and (7,4), just past it, keeps the fixture's 0.
TEST_F(ImageListTest, WholePictureIsOnePatternWhenThePatternSizeIsZero) {
  TPictureCollectionItem& item = list.Items.Add();
  item.LoadFromBmp(MakeBmp(7, 5, [](int, int) { return kBlue; }));
  EXPECT_EQ(item.PatternCount(), 1);
  item.Draw(display.Surface(), 0, 0, 0);
  EXPECT_EQ(display.Surface().Pixel(6, 4), Rgb565(kBlue));
  EXPECT_EQ(display.Surface().Pixel(7, 4), 0);
}

// White maps to 0xFFFF in RGB565. 248,252,248 maps there too (248>>3 = 31, 252>>2 = 63), so it is
// skipped as well, while 247 drops to red 30 and draws.
TEST_F(ImageListTest, KeyColourIsSkippedAndNearWhiteBecomesTransparentAt16Bits) {
  TPictureCollectionItem& item = list.Items.Add();
  item.LoadFromBmp(MakeBmp(3, 1, [](int x, int) {
    return x == 0 ? kWhite : x == 1 ? Rgb{248, 252, 248} : Rgb{247, 252, 248};
  }));
  display.Surface().Fill(0x1234);
  item.Draw(display.Surface(), 0, 0, 0);
  EXPECT_EQ(display.Surface().Pixel(0, 0), 0x1234);
  EXPECT_EQ(display.Surface().Pixel(1, 0), 0x1234);
  EXPECT_EQ(display.Surface().Pixel(2, 0), Rgb565({247, 252, 248}));
}

// With Transparent false, the key colour is copied like any other colour, giving 0xFFFF.
TEST_F(ImageListTest, OpaquePictureDrawsItsKeyColourToo) {
  TPictureCollectionItem& item = list.Items.Add();
  item.Transparent = false;
  item.LoadFromBmp(MakeBmp(1, 1, [](int, int) { return kWhite; }));
  item.Draw(display.Surface(), 5, 5, 0);
  EXPECT_EQ(display.Surface().Pixel(5, 5), 0xFFFF);
}

TEST_F(ImageListTest, PictureOutsideTheSurfaceShowsItsInsidePart) {
  TPictureCollectionItem& sheet = AddSheet("sheet");
  // Surface (0,0) takes pattern pixel (1,2), which is red; (1,0) takes (2,2), also red; (2,0)
  // takes (3,2) in the keyed column and so stays 0.
  sheet.Draw(display.Surface(), -1, -2, 0);  // only the pattern's bottom-right part is inside
  EXPECT_EQ(display.Surface().Pixel(0, 0), Rgb565(kRed));
  EXPECT_EQ(display.Surface().Pixel(1, 0), Rgb565(kRed));
  EXPECT_EQ(display.Surface().Pixel(2, 0), 0);  // the keyed column
  // Only the pattern's top-left 2x2 lands inside the surface. (638,478) gets pattern 0's level-8
  // pixel, and (639,479) gets its red pixel (1,1).
  sheet.Draw(display.Surface(), 638, 478, 0);
  EXPECT_EQ(display.Surface().Pixel(638, 478), Rgb565({8, 8, 8}));
  EXPECT_EQ(display.Surface().Pixel(639, 479), Rgb565(kRed));
}

// Patterns run from 0 to 5, so 6 and -1 are out of range; the third draw goes through a display
// that was never initialised.
TEST_F(ImageListTest, OutOfRangePatternOrUninitialisedDisplayDrawsNothing) {
  TPictureCollectionItem& sheet = AddSheet("sheet");
  sheet.Draw(display.Surface(), 0, 0, 6);
  sheet.Draw(display.Surface(), 0, 0, -1);
  TDXDraw not_initialised{form};
  list.DXDraw = &not_initialised;
  sheet.Draw(not_initialised.Surface(), 0, 0, 0);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(display.Surface().Pixel(x, y), 0) << x << "," << y;
      EXPECT_EQ(not_initialised.Surface().Pixel(x, y), 0) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace trompezula
