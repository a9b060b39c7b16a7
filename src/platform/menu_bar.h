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
  // Whether the bar must be laid out before it is drawn again: the pointer moved or clicked, or
  // the window changed, since the last layout; a menu is in use; or the menu's captions, check
  // marks, shortcuts or visibility differ from those laid out.
  bool NeedsLayout(const TMainMenu* menu, bool show_bar) const;
  // Lays out the bar and any open menu; returns the item chosen in this layout.
  TMenuItem* Layout(TMainMenu* menu, bool show_bar);
  // Renders the bar and its open menus as last laid out.
  void Draw();
  // Whether the pointer is on the bar or a menu is open: it then needs frames to follow it.
  bool InUse() const;
  // Whether the last layout opened a menu over the picture, or closed one: the picture under it
  // must be drawn again.
  bool ReachesPicture() const { return menu_open_ || menu_was_open_; }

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
  bool menu_open_ = false;
  bool menu_was_open_ = false;
};
