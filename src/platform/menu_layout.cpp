/*
 * Computes where the bar's entries and each open menu's frame and rows lie, from the menu tree,
 * the path of open menus, the window size, the scale and a text measurer. Of lays the bar out left
 * to right, then follows `open` downwards, sizing each menu from its visible items and placing it
 * by its parent's entry or row. Hidden items keep an empty box, so every box index equals its
 * item's index. At then maps a point back to those indices.
 */
#include "platform/menu_layout.h"

#include <algorithm>

#include "platform/menu.h"

namespace trompezula {

namespace {

// Sizes at scale 1, in pixels.
constexpr int kEntryPadding = 7;   // either side of a caption on the bar
constexpr int kBarLeft = 4;        // before the first entry
constexpr int kRowHeight = 19;
constexpr int kSeparatorHeight = 7;
constexpr int kMenuBorder = 3;     // inside a menu's frame, around its rows
constexpr int kCheckColumn = 20;   // left of a caption: the check mark
constexpr int kArrowColumn = 18;   // right of a shortcut: a submenu's arrow
constexpr int kShortcutGap = 24;   // between the longest caption and the shortcuts

}  // namespace

// Each index in `open` must lie within its parent's items; nothing here checks it.
MenuLayout MenuLayout::Of(const TMenuItem& bar, const std::vector<int>& open, int window_width, int window_height,
                          int scale, const std::function<int(const std::string&)>& text_width) {
  MenuLayout layout;
  layout.scale = scale;
  layout.bar = {0, 0, window_width, kBarHeight * scale};
  int x = kBarLeft * scale;
  for (const TMenuItem* item : bar.Items()) {
    if (!item->Visible) {
      // An empty box keeps entries aligned with bar.Items(), and a zero-width box never contains a
      // point.
      layout.entries.emplace_back();
      continue;
    }
    // text_width already measures at this scale, so only the padding is scaled here. For example,
    // a 40 px caption at scale 2 gives 40 + 2*7*2 = 68 px.
    const int w = text_width(item->Caption) + 2 * kEntryPadding * scale;
    layout.entries.push_back({x, 0, w, layout.bar.h});
    x += w;
  }

  const TMenuItem* parent = &bar;
  for (std::size_t depth = 0; depth < open.size(); ++depth) {
    const int index = open[depth];
    const TMenuItem& menu = *parent->Items()[index];
    int caption_w = 0;
    int shortcut_w = 0;
    int rows_h = 0;
    for (const TMenuItem* item : menu.Items()) {
      if (!item->Visible) continue;
      // Hidden items add neither width nor height.
      caption_w = std::max(caption_w, text_width(item->Caption));
      shortcut_w = std::max(shortcut_w, text_width(ShortCutToText(item->ShortCut)));
      rows_h += (item->IsSeparator() ? kSeparatorHeight : kRowHeight) * scale;
    }
    const int border = kMenuBorder * scale;
    // Example at scale 1, with the longest caption 60 and the longest shortcut 30: 20 + 18 + 60 +
    // 24 + 30 = 152. When every shortcut measures 0, the gap is dropped and the width is 98.
    const int row_w = (kCheckColumn + kArrowColumn) * scale + caption_w + (shortcut_w > 0 ? kShortcutGap * scale : 0) +
                      shortcut_w;
    Dropped dropped;
    dropped.frame.w = row_w + 2 * border;
    dropped.frame.h = rows_h + 2 * border;
    // Under its entry on the bar, or beside its row in the menu above; kept inside the window.
    if (depth == 0) {
      dropped.frame.x = layout.entries[static_cast<std::size_t>(index)].x;
      dropped.frame.y = layout.bar.h;
    } else {
      const Dropped& above = layout.menus.back();
      const MenuBox& row = above.rows[static_cast<std::size_t>(index)];
      // The submenu overlaps its parent by one border, and its first row lines up with the
      // parent's row.
      dropped.frame.x = above.frame.x + above.frame.w - border;
      dropped.frame.y = row.y - border;
      // A submenu that would run past the window's right edge goes to the parent's left instead.
      if (dropped.frame.x + dropped.frame.w > window_width) dropped.frame.x = above.frame.x - dropped.frame.w + border;
    }
    // The max(0, ...) keeps clamp's upper bound no lower than 0, so a menu wider than the window
    // is pinned at 0.
    dropped.frame.x = std::clamp(dropped.frame.x, 0, std::max(0, window_width - dropped.frame.w));
    dropped.frame.y = std::clamp(dropped.frame.y, 0, std::max(0, window_height - dropped.frame.h));
    // These offsets are relative to each row's edges and are the same for every row.
    dropped.caption_x = kCheckColumn * scale;
    dropped.shortcut_right = kArrowColumn * scale;
    int y = dropped.frame.y + border;
    for (const TMenuItem* item : menu.Items()) {
      if (!item->Visible) {
        dropped.rows.emplace_back();
        continue;
      }
      const int h = (item->IsSeparator() ? kSeparatorHeight : kRowHeight) * scale;
      dropped.rows.push_back({dropped.frame.x + border, y, row_w, h});
      y += h;
    }
    layout.menus.push_back(std::move(dropped));
    parent = &menu;
  }
  return layout;
}

MenuLayout::Hit MenuLayout::At(int x, int y) const {
  // Searches the deepest menu first, since later menus cover earlier ones and the bar.
  for (std::size_t depth = menus.size(); depth-- > 0;) {
    const Dropped& menu = menus[depth];
    if (!menu.frame.Contains(x, y)) continue;
    for (std::size_t index = 0; index < menu.rows.size(); ++index)
      if (menu.rows[index].Contains(x, y))
        return {Hit::Where::kMenu, static_cast<int>(depth), static_cast<int>(index)};
    // A point inside the frame but on its border or a hidden row still counts as the menu, with
    // index -1, so it never falls through to the bar.
    return {Hit::Where::kMenu, static_cast<int>(depth), -1};
  }
  for (std::size_t index = 0; index < entries.size(); ++index)
    if (entries[index].Contains(x, y)) return {Hit::Where::kBar, 0, static_cast<int>(index)};
  // A point on the bar between entries or after the last one.
  if (bar.Contains(x, y)) return {Hit::Where::kBar, 0, -1};
  return {};
}

}  // namespace trompezula
