// @file menu_navigation.h
// Where the menu bar stands, as desktop menus behave: nothing lit (the window has the keyboard),
// an entry of the bar lit from the keyboard, or menus dropped down with one entry lit. Keys and
// the pointer move it; while it is active the menu holds the keyboard.
#pragma once

#include <vector>

namespace trompezula {

class TMenuItem;

class MenuNavigation {
 public:
  // Whether the menu holds the keyboard (and the window waits for it).
  bool Active() const { return active_; }
  // The menus dropped down, from the bar's down: each one's index among its parent's items.
  const std::vector<int>& Open() const { return open_; }
  // The lit entry of the deepest open menu, or of the bar when none is open; -1 for none.
  int Lit() const { return lit_; }
  bool operator==(const MenuNavigation&) const = default;

  // F10 or a lone Alt: lights the bar's first entry, or leaves the menu when it is active.
  void Toggle(const TMenuItem& bar);
  void Leave();
  // A key while active: the arrows move, Enter opens or chooses, Esc closes one level. Returns
  // the item chosen, if any (the menu is then left).
  TMenuItem* Key(const TMenuItem& bar, int key);
  // The pointer over bar entry `index`: a click drops its menu down (or closes it when it is
  // the one open); while a menu is down, passing over another entry drops that one instead.
  void PointAtBar(int index, bool clicked);
  // The pointer over entry `index` of the open menu at `depth` (0: the one under the bar): it is
  // lit, its submenu opens, and a click chooses an entry without one. Returns the item chosen.
  TMenuItem* PointAtMenu(const TMenuItem& bar, int depth, int index, bool clicked);

 private:
  const TMenuItem& Deepest(const TMenuItem& bar) const;
  void Drop(int index);
  // The bar's menu before (-1) or after (+1) the one dropped down, dropped with its first entry lit.
  void DropNeighbour(const TMenuItem& bar, int step);
  void OpenLitSubmenu(const TMenuItem& bar);

  bool active_ = false;
  std::vector<int> open_;
  int lit_ = -1;
};

// Whether an entry can be lit: visible and not a separator.
bool Selectable(const TMenuItem& item);
// The next entry of `menu` that can be lit after `from` going by `step` (+1 or -1), round the
// end; -1 when there is none.
int NextSelectable(const TMenuItem& menu, int from, int step);

}  // namespace trompezula
