// The headless host's switch that stops all drawing, for measuring the game's logic alone.
#include <gtest/gtest.h>

#include "dxdraw.h"
#include "form.h"
#include "headless_host.h"
#include "image_list.h"
#include "support/pictures.h"
#include "support/test_host.h"

namespace {

// A fixture with one 10x10 picture of a single colour and a single pattern, drawn through an
// initialised display.
class HeadlessDrawingTest : public HostTest {
 protected:
  HeadlessDrawingTest() {
    list.DXDraw = &display;
    display.Initialize();
    picture.LoadFromBmp(MakeBmp(10, 10, [](int, int) { return Rgb{200, 100, 0}; }));
  }

  TForm form;
  TDXDraw display{form};
  TDXImageList list;
  TPictureCollectionItem& picture = list.Items.Add();
};

// While drawing is stopped, fills, rectangle fills and picture draws all leave the 0x1111 fill,
// yet Flip still presents. Once drawing is started again, pixel (105,105), inside the 10x10
// picture drawn at 100,100, takes its colour.
TEST_F(HeadlessDrawingTest, StoppedDrawingLeavesTheSurfaceAsItWasUntilStartedAgain) {
  TDirectDrawSurface& back = display.Surface();
  back.Fill(0x1111);
  HeadlessHost::SetDrawing(back, false);
  back.Fill(0x2222);
  back.FillRect(TRect{0, 0, 640, 480}, 0x3333);
  picture.Draw(back, 100, 100, 0);
  EXPECT_EQ(back.Pixel(0, 0), 0x1111);
  EXPECT_EQ(back.Pixel(105, 105), 0x1111);
  display.Flip();
  EXPECT_EQ(host.presents, 1);  // presents still happen

  HeadlessHost::SetDrawing(back, true);
  back.Fill(0x2222);
  picture.Draw(back, 100, 100, 0);
  EXPECT_EQ(back.Pixel(639, 479), 0x2222);
  EXPECT_EQ(back.Pixel(105, 105), Rgb565({200, 100, 0}));
}

}  // namespace
