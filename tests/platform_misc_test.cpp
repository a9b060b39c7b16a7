// The menu's shortcut keys, the cursor counter and the random generator.
#include <gtest/gtest.h>

#include "form.h"
#include "menu.h"
#include "random.h"
#include "support/test_host.h"
#include "system.h"

namespace {

using MenuTest = HostTest;

TEST_F(MenuTest, ShortcutsActBeforeTheWindowsKeyHandlerEvenWhenHidden) {
  TForm form;
  TMainMenu menu;
  TMenuItem top, item;
  menu.Add(top);
  top.Add(item);
  item.ShortCut = 116;  // F5
  top.Visible = false;
  int clicks = 0;
  std::vector<int> keys;
  item.OnClick = [&] { ++clicks; };
  form.SetMenu(menu);
  form.OnKeyDown = [&](int key) { keys.push_back(key); };
  Application.SetMainForm(form);
  host.events = {{HostEvent::Kind::KeyDown, 116}, {HostEvent::Kind::KeyDown, 80}};
  Application.ProcessMessages();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keys, std::vector<int>{80});
}

TEST(ShortCutText, NamesFunctionKeys) {
  EXPECT_EQ(ShortCutToText(112), "F1");
  EXPECT_EQ(ShortCutToText(118), "F7");
  EXPECT_EQ(ShortCutToText(0), "");
}

using CursorTest = HostTest;

TEST_F(CursorTest, CounterHidesBelowZeroAndShowsAtZeroOrMore) {
  // The counter lives as long as the program, as Windows' own does, and the tests that ran
  // before (in whatever order the toolchain registered them) may have left it anywhere: back to 0.
  while (ShowCursor(false) >= 0) {
  }
  while (ShowCursor(true) < 0) {
  }
  EXPECT_EQ(ShowCursor(false), -1);
  EXPECT_FALSE(host.cursor_visible);
  EXPECT_EQ(ShowCursor(false), -2);
  EXPECT_EQ(ShowCursor(true), -1);
  EXPECT_FALSE(host.cursor_visible);
  EXPECT_EQ(ShowCursor(true), 0);
  EXPECT_TRUE(host.cursor_visible);
}

TEST(RandomGenerator, FirstDrawsFromAKnownSeed) {
  RandSeed = 1;
  std::vector<std::int32_t> draws;
  for (int i = 0; i < 4; ++i) draws.push_back(Random(100));
  EXPECT_EQ(draws, (std::vector<std::int32_t>{3, 86, 20, 27}));
  EXPECT_EQ(RandSeed, 1172187917u);  // four steps of seed * 134775813 + 1 from 1
}

TEST(RandomGenerator, DrawsStayInRangeAndOutOfRangeArgumentsAreDefined) {
  RandSeed = 12345;
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t r = Random(10);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 10);
  }
  EXPECT_EQ(Random(1), 0);
  EXPECT_EQ(Random(0), 0);
  // A negative n is drawn on its unsigned pattern: -1 is 2^32 - 1, so the draw is the new
  // seed less one (or 0), read back as signed.
  RandSeed = 0;
  EXPECT_EQ(Random(-1), 0);
  RandSeed = 1;
  EXPECT_EQ(Random(-1), 134775813);
}

}  // namespace
