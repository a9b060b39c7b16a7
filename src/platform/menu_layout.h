// @file menu_layout.h
// Where the bar's entries, the open menus and their rows lie in the window, at a whole scale.
// The bar draws from it and the pointer is matched against it, so both always agree.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trompezula {

class TMenuItem;

struct MenuBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct MenuLayout {
  // The bar's height and the font's size at scale 1.
  static constexpr int kBarHeight = 19;
  static constexpr float kFontPixels = 13.0f;

  struct Dropped {
    MenuBox frame;
    std::vector<MenuBox> rows;  // one per item of the menu; empty for a hidden one
    int caption_x = 0;          // from a row's left edge
    int shortcut_right = 0;     // from a row's right edge
  };

  int scale = 1;
  MenuBox bar;
  std::vector<MenuBox> entries;  // one per item of the bar; empty for a hidden one
  std::vector<Dropped> menus;    // one per open menu, from the bar's down

  // The menus under `bar` with the menus `open` dropped down (as MenuNavigation::Open gives
  // them), in a window `window_width` wide and `window_height` high; `text_width` measures a
  // caption in the font of this scale.
  static MenuLayout Of(const TMenuItem& bar, const std::vector<int>& open, int window_width, int window_height,
                       int scale, const std::function<int(const std::string&)>& text_width);

  struct Hit {
    enum class Where { kNothing, kBar, kMenu } where = Where::kNothing;
    int depth = 0;  // which open menu, 0 under the bar
    int index = -1;
  };
  // What lies under the point: the deepest open menu first, since menus cover the bar and one another.
  Hit At(int x, int y) const;
};

}  // namespace trompezula
