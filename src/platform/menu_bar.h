// @file menu_bar.h
// The menu bar of the window: a TMainMenu drawn with Dear ImGui as a light, classic bar, used
// with the pointer and, as desktop menus are, with the keyboard (F10 or a lone Alt, the arrows,
// Enter, Esc). While it is active it holds the keyboard. It is laid out again only when
// something can have changed it, and drawn from its last layout otherwise.
#pragma once

#include <string>
#include <vector>

#include "platform/menu_layout.h"
#include "platform/menu_navigation.h"

struct SDL_Renderer;
union SDL_Event;

namespace trompezula {

class TMainMenu;
class TMenuItem;

class MenuBar {
 public:
  explicit MenuBar(SDL_Renderer* renderer);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // What an event did to the menu.
  struct Outcome {
    bool changed = false;     // the bar must be drawn again
    bool swallowed = false;   // the event was the menu's: the window does not see it
    TMenuItem* chosen = nullptr;
  };
  // Keys while the menu is active, F10 and a lone Alt, and the pointer over the bar and the open
  // menus, as laid out last for `menu`.
  Outcome ProcessEvent(const SDL_Event& event, TMainMenu* menu);
  // Whether the menu holds the keyboard: an entry of the bar is lit or a menu is down.
  bool Active() const { return navigation_.Active(); }
  // The bar's height in the window as last laid out; 0 when it is not shown.
  int Height() const { return layout_.bar.h; }

  // Where a note's line ends: the left and bottom edges of the picture in the window.
  struct Foot {
    int left, bottom;
  };
  // Whether the bar must be laid out before it is drawn again: the window or the menu's state
  // changed, or the menu's captions, check marks, shortcuts or visibility, the scale, or the
  // note or its place, differ from those laid out.
  bool NeedsLayout(const TMainMenu* menu, bool show_bar, int scale, const std::string& note, Foot foot) const;
  // Lays out the bar at whole `scale`, its open menus and the note (when not empty) over the foot of the picture.
  void Layout(TMainMenu* menu, bool show_bar, int scale, const std::string& note, Foot foot);
  // Renders the bar, its open menus and the note as last laid out.
  void Draw();
  // Whether the last layout draws over the picture (an open menu, a note), and whether the one
  // before it did: the picture under them must be drawn again.
  bool DrawsOverPicture() const { return !laid_out_navigation_.Open().empty() || !note_.empty(); }
  bool DrewOverPicture() const { return covered_before_; }

 private:
  struct ItemLook {
    std::string caption;
    bool checked;
    bool visible;
    int shortcut;
  };

  Outcome Point(TMainMenu& menu, int x, int y, bool clicked);
  void UseFontOfScale(int scale);
  void DrawBar(const TMainMenu& menu);
  void DrawMenus(const TMainMenu& menu);

  SDL_Renderer* renderer_;
  MenuNavigation navigation_;
  MenuNavigation laid_out_navigation_;
  MenuLayout layout_;
  bool alt_alone_ = false;  // Alt went down with nothing else since: its release toggles the menu
  bool window_changed_ = true;
  bool laid_out_ = false;
  bool shown_bar_ = false;
  int font_scale_ = 0;
  std::vector<ItemLook> look_;  // every item of the menu laid out last, depth first
  std::string note_;
  Foot foot_{0, 0};
  bool covered_before_ = false;
};

}  // namespace trompezula
