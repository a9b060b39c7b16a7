// The sprite engine: the animation of a non-looped sprite, where a sprite is drawn, and in
// which order.
#include <gtest/gtest.h>

#include <memory>

#include "dxdraw.h"
#include "form.h"
#include "image_list.h"
#include "sprite_engine.h"
#include "support/pictures.h"
#include "support/test_host.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};

struct AnimationCase {
  double pos, speed;
  int count;
  double want_pos, want_speed;
};

TEST(ImageSpriteAnimation, NonLoopedAnimationStopsAtItsEnds) {
  const AnimationCase cases[] = {
      {0.0, 0.18, 5, 0.36, 0.18},  // a punch advances 0.36 a frame
      {3.96, 0.18, 5, 4.32, 0.18},  // the last pattern shows while the position is below 5
      {4.68, 0.18, 5, 4.0, 0.0},    // and the punch comes to rest on it
      {4.0, 0.0, 5, 4.0, 0.0},
      {1.08, 0.18, 1, 0.0, 0.0},  // a still pose puts 1 or more back at 0 and stops
      {0.5, 0.18, 1, 0.86, 0.18},  // below 1 it climbs on
      {5.0, 0.0, 5, 4.0, 0.0},     // a stopped punch shows its last pattern at once
      {0.2, -0.18, 5, 0.0, 0.0},   // running backwards stops at the first
  };
  for (const AnimationCase& c : cases) {
    TImageSprite sprite;
    sprite.PatternPos = c.pos;
    sprite.PatternSpeed = c.speed;
    sprite.PatternCount = c.count;
    sprite.DoMove(2);
    EXPECT_NEAR(sprite.PatternPos, c.want_pos, 1e-12) << "from " << c.pos;
    EXPECT_EQ(sprite.PatternSpeed, c.want_speed) << "from " << c.pos;
  }
}

TEST(ImageSpriteAnimation, ShownPatternIsStartPlusTruncatedPosition) {
  TImageSprite sprite;
  sprite.PatternStart = 10;
  sprite.PatternPos = 2.99;
  EXPECT_EQ(sprite.ShownPattern(), 12);
  sprite.PatternPos = 4;
  EXPECT_EQ(sprite.ShownPattern(), 14);
}

class SpriteDrawTest : public HostTest {
 protected:
  SpriteDrawTest() {
    list.DXDraw = &display;
    engine.DXDraw = &display;
    display.Initialize();
    display.Surface().Fill(0);
    // Two 120x90 patterns: pattern 0 in colour A, pattern 1 in colour B, each with a white
    // (keyed) left half so overlaps show through.
    sheet_a = &AddSheet({200, 100, 0});
    sheet_b = &AddSheet({60, 0, 200});
  }

  TPictureCollectionItem& AddSheet(Rgb colour) {
    TPictureCollectionItem& item = list.Items.Add();
    item.PatternWidth = 120;
    item.PatternHeight = 90;
    item.LoadFromBmp(MakeBmp(240, 90, [colour](int x, int) { return x % 120 < 10 ? kWhite : colour; }));
    return item;
  }

  TImageSprite& AddSprite(TPictureCollectionItem* sheet, double x, double y) {
    auto sprite = std::make_unique<TImageSprite>();
    sprite->Sheet = sheet;
    sprite->X = x;
    sprite->Y = y;
    sprite->PatternCount = 1;
    return engine.Engine.Add(std::move(sprite));
  }

  TForm form;
  TDXDraw display{form};
  TDXImageList list;
  TDXSpriteEngine engine;
  TPictureCollectionItem* sheet_a = nullptr;
  TPictureCollectionItem* sheet_b = nullptr;
};

TEST_F(SpriteDrawTest, FrameIsCentredOnThePosition) {
  AddSprite(sheet_a, 135, 65);
  engine.Draw();
  EXPECT_EQ(display.Surface().Pixel(74, 30), 0);
  EXPECT_EQ(display.Surface().Pixel(85, 20), Rgb565({200, 100, 0}));   // top-left + 10 (past the key)
  EXPECT_EQ(display.Surface().Pixel(194, 109), Rgb565({200, 100, 0}));  // bottom-right corner
  EXPECT_EQ(display.Surface().Pixel(195, 109), 0);
  EXPECT_EQ(display.Surface().Pixel(194, 110), 0);
}

TEST_F(SpriteDrawTest, SpriteIsDrawnOnlyWithItsAnchorStrictlyInside) {
  struct Case {
    double x, y;
    bool drawn;
  };
  const Case cases[] = {{0, 100, false}, {1, 100, true}, {639, 100, true}, {640, 100, false},
                        {100, 0, false}, {100, 1, true}, {100, 479, true}, {100, 480, false},
                        {0.9, 100, false}};
  for (const Case& c : cases) {
    display.Surface().Fill(0);
    TImageSprite& sprite = AddSprite(sheet_a, c.x, c.y);
    engine.Draw();
    sprite.Visible = false;
    bool any = false;
    for (int y = 0; y < 480 && !any; ++y)
      for (int x = 0; x < 640 && !any; ++x) any = display.Surface().Pixel(x, y) != 0;
    EXPECT_EQ(any, c.drawn) << c.x << "," << c.y;
  }
}

TEST_F(SpriteDrawTest, LaterSpriteOfTheSameDepthIsDrawnFirst) {
  AddSprite(sheet_a, 300, 200);  // created first, drawn last: on top
  AddSprite(sheet_b, 290, 200);
  engine.Draw();
  EXPECT_EQ(display.Surface().Pixel(300, 200), Rgb565({200, 100, 0}));
  // Where the first sprite's keyed pixels lie over the second, the second shows through.
  EXPECT_EQ(display.Surface().Pixel(245, 200), Rgb565({60, 0, 200}));
  EXPECT_EQ(display.Surface().Pixel(235, 200), 0);
}

TEST_F(SpriteDrawTest, DrawStepDoesNothingWhileTheDisplayIsNotInitialised) {
  AddSprite(sheet_a, 300, 200);
  display.Finalize();
  engine.Draw();
  EXPECT_EQ(display.Surface().Pixel(300, 200), 0);
}

TEST_F(SpriteDrawTest, OutOfRangePatternDrawsNothing) {
  TImageSprite& sprite = AddSprite(sheet_a, 300, 200);
  sprite.PatternStart = 2;
  engine.Draw();
  EXPECT_EQ(display.Surface().Pixel(300, 200), 0);
}

}  // namespace
