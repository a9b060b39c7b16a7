// The menu's shortcut keys and the cursor counter.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "support/test_host.h"

namespace trompezula {
namespace {

using MenuTest = HostTest;

// Key 116 is set as the item's shortcut while its parent menu is hidden, yet the click still runs.
// That key is then taken by the menu: only the plain key 80 reaches the form's OnKeyDown.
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
  // Two key-down events are queued on the test host, and one ProcessMessages call handles both in
  // order.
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

// ShowCursor returns the counter after the change. The host shows the cursor only at 0 or more, so
// two hides need two shows: the counter goes -1, -2 and -1 while hidden, then 0 and visible.
TEST_F(CursorTest, CounterHidesBelowZeroAndShowsAtZeroOrMore) {
  EXPECT_EQ(Application.ShowCursor(false), -1);
  EXPECT_FALSE(host.cursor_visible);
  EXPECT_EQ(Application.ShowCursor(false), -2);
  EXPECT_EQ(Application.ShowCursor(true), -1);
  EXPECT_FALSE(host.cursor_visible);
  EXPECT_EQ(Application.ShowCursor(true), 0);
  EXPECT_TRUE(host.cursor_visible);
}

}  // namespace
}  // namespace trompezula
