/*
 * Implements the menu's keyboard and pointer state in three fields: whether the menu is active,
 * the path of open menus, and the lit entry. Key, Toggle and the pointer methods change these.
 * Deepest follows open_ from the bar down to the current menu, so every index in open_ must be
 * valid for its parent. An item that is chosen is returned after Leave has reset the state.
 */
#include "platform/menu_navigation.h"

#include "platform/menu.h"
#include "platform/virtual_key_codes.h"

namespace trompezula {

bool Selectable(const TMenuItem& item) { return item.Visible && !item.IsSeparator(); }

int NextSelectable(const TMenuItem& menu, int from, int step) {
  const auto& items = menu.Items();
  const int count = static_cast<int>(items.size());
  // A negative `from` starts just before the first item or just after the last one, depending on
  // the direction.
  int at = from < 0 ? (step > 0 ? -1 : count) : from;
  for (int tried = 0; tried < count; ++tried) {
    // Adding count keeps the remainder non-negative. For example, with count 4, from 0 and step
    // -1, this gives (0 - 1 + 4) % 4 = 3. Each item is tried once, so `from` itself is the last
    // candidate, and an empty menu returns -1.
    at = (at + step + count) % count;
    if (Selectable(*items[at])) return at;
  }
  return -1;
}

void MenuNavigation::Toggle(const TMenuItem& bar) {
  if (active_) {
    Leave();
    return;
  }
  lit_ = NextSelectable(bar, -1, +1);
  // The menu stays inactive when the bar has no selectable entry.
  active_ = lit_ >= 0;
}

void MenuNavigation::Leave() {
  active_ = false;
  open_.clear();
  lit_ = -1;
}

const TMenuItem& MenuNavigation::Deepest(const TMenuItem& bar) const {
  const TMenuItem* menu = &bar;
  for (const int index : open_) menu = menu->Items()[index];
  return *menu;
}

void MenuNavigation::Drop(int index) {
  active_ = true;
  // Replaces the whole path with the one bar menu and lights nothing.
  open_.assign(1, index);
  lit_ = -1;
}

void MenuNavigation::DropNeighbour(const TMenuItem& bar, int step) {
  // Requires a dropped menu, since it reads open_.front().
  lit_ = NextSelectable(bar, open_.front(), step);
  open_.clear();
  OpenLitSubmenu(bar);
}

void MenuNavigation::OpenLitSubmenu(const TMenuItem& bar) {
  // Requires lit_ >= 0, because the lit entry becomes the next level of the path.
  open_.push_back(lit_);
  lit_ = NextSelectable(Deepest(bar), -1, +1);
}

TMenuItem* MenuNavigation::Key(const TMenuItem& bar, int key) {
  if (!active_) return nullptr;
  const int step = key == vk::kDown || key == vk::kRight ? +1 : -1;
  if (open_.empty()) {
    if (key == vk::kLeft || key == vk::kRight) {
      lit_ = NextSelectable(bar, lit_, step);
    } else if (key == vk::kDown || key == vk::kUp || key == vk::kReturn) {
      // Here lit_ is a bar index that Toggle or PointAtBar set. An entry with no menu is chosen at
      // once.
      if (bar.Items()[lit_]->Items().empty()) {
        TMenuItem* chosen = bar.Items()[lit_];
        Leave();
        return chosen;
      }
      OpenLitSubmenu(bar);
    } else if (key == vk::kEscape) {
      Leave();
    }
    return nullptr;
  }
  const TMenuItem& menu = Deepest(bar);
  // lit_ is -1 after a pointer drop; then Return does nothing and Right drops the neighbour.
  TMenuItem* const lit = lit_ >= 0 ? menu.Items()[lit_] : nullptr;
  const bool lit_has_menu = lit && !lit->Items().empty();
  switch (key) {
    case vk::kUp:
    case vk::kDown:
      lit_ = NextSelectable(menu, lit_, step);
      break;
    case vk::kReturn:
      if (lit_has_menu) {
        OpenLitSubmenu(bar);
      } else if (lit) {
        Leave();
        return lit;
      }
      break;
    case vk::kRight:
      if (lit_has_menu)
        OpenLitSubmenu(bar);
      else
        DropNeighbour(bar, step);
      break;
    case vk::kLeft:
      if (open_.size() > 1) {
        // Closes the submenu and lights the entry that opened it.
        lit_ = open_.back();
        open_.pop_back();
      } else {
        DropNeighbour(bar, step);
      }
      break;
    case vk::kEscape:
      // From the top menu, this returns to the bar with its entry lit, and the menu stays active.
      lit_ = open_.back();
      open_.pop_back();
      break;
    default:
      break;
  }
  return nullptr;
}

void MenuNavigation::PointAtBar(int index, bool clicked) {
  const bool dropped = !open_.empty();
  if (clicked && dropped && open_.front() == index) {
    Leave();
  } else if (clicked || (dropped && open_.front() != index)) {
    Drop(index);
  } else if (active_ && !dropped) {
    lit_ = index;
  }
}

TMenuItem* MenuNavigation::PointAtMenu(const TMenuItem& bar, int depth, int index, bool clicked) {
  // The number of path entries up to this menu; a menu that is not open is ignored.
  const auto level = static_cast<std::size_t>(depth) + 1;
  if (level > open_.size()) return nullptr;
  // Staying on the entry whose submenu is open keeps the deeper menus open.
  const bool its_submenu_open = open_.size() > level && open_[level] == index;
  if (its_submenu_open) return nullptr;
  // Closes any menus deeper than the entry's submenu.
  open_.resize(level);
  TMenuItem* const item = Deepest(bar).Items()[index];
  lit_ = Selectable(*item) ? index : -1;
  if (lit_ < 0) return nullptr;
  if (!item->Items().empty()) {
    // Hovering opens the submenu with nothing lit in it, and a click does the same without
    // choosing.
    open_.push_back(index);
    lit_ = -1;
  } else if (clicked) {
    Leave();
    return item;
  }
  return nullptr;
}

}  // namespace trompezula
