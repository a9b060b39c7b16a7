// @file menu_bar.h
// Draws a TMainMenu as a light, classic menu bar with Dear ImGui and reports the item chosen.
// The bar is laid out again only when something can have changed it, and drawn from its last
// layout otherwise.
#pragma once

#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace trompezula {

class TMainMenu;
class TMenuItem;

class MenuBar {
 public:
  static constexpr int kHeight = 19;

  MenuBar(SDL_Window* window, SDL_Renderer* renderer);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  void ProcessEvent(const SDL_Event& event);
  // Where a note's line ends: the left and bottom edges of the picture in the window.
  struct Foot {
    int left, bottom;
  };
  // Whether the bar must be laid out before it is drawn again: the pointer moved or clicked, or
  // the window changed, since the last layout; a menu is in use; or the menu's captions, check
  // marks, shortcuts or visibility, or the note or its place, differ from those laid out.
  bool NeedsLayout(const TMainMenu* menu, bool show_bar, const std::string& note, Foot foot) const;
  // Lays out the bar, any open menu and the note (when not empty) over the foot of the picture;
  // returns the item chosen in this layout.
  TMenuItem* Layout(TMainMenu* menu, bool show_bar, const std::string& note, Foot foot);
  // Renders the bar, its open menus and the note as last laid out.
  void Draw();
  // Whether the pointer is on the bar or a menu is open: it then needs frames to follow it.
  bool InUse() const;
  // Whether the last layout draws over the picture (an open menu, a note), and whether the one
  // before it did: the picture under them must be drawn again.
  bool DrawsOverPicture() const { return menu_open_ || !note_.empty(); }
  bool DrewOverPicture() const { return covered_before_; }

 private:
  struct ItemLook {
    std::string caption;
    bool checked;
    bool visible;
    int shortcut;
  };

  SDL_Window* window_;
  bool input_since_layout_ = true;
  bool laid_out_ = false;
  bool shown_bar_ = false;
  std::vector<ItemLook> look_;  // every item of the menu laid out last, depth first
  std::string note_;
  Foot foot_{0, 0};
  bool menu_open_ = false;
  bool covered_before_ = false;
};

}  // namespace trompezula
