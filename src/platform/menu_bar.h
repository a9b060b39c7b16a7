// @file menu_bar.h
// Draws a TMainMenu as a light, classic menu bar with Dear ImGui and reports the item chosen.
#pragma once

#include <string>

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
  // Lays out and renders the bar, any open menu and the note (when not empty) over the foot of
  // the picture; returns the item chosen in this frame.
  TMenuItem* Render(TMainMenu* menu, bool show_bar, const std::string& note, Foot foot);
  // Whether the pointer is on the bar or a menu is open: it then needs frames to follow it.
  bool InUse() const;

 private:
  SDL_Window* window_;
};

}  // namespace trompezula
