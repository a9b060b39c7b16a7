// @file window_presenter.h
// Brings the back surface and the menu bar to the window. Through the GPU the window is drawn
// whole every frame and shown after the vertical blank, uploading only what changed; in software
// only what changed is converted into the window's pixels and sent to the screen.
#pragma once

#include <vector>

#include "platform/shown_picture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace trompezula {

class MenuBar;

class WindowPresenter {
 public:
  // Chooses the path (presentation_path.h); throws when the window can show nothing.
  WindowPresenter(SDL_Window* window, int picture_width, int picture_height);
  ~WindowPresenter();
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  bool Software() const { return software_; }

  // The window must be drawn whole at the next present: uncovered, resized, or its renderer reset.
  void Invalidate();
  // Shows the 16-bit `picture` scaled into `target`, then the menu bar from its last layout;
  // `bar_laid_out` when that layout is new since the last present.
  void Present(const SDL_Surface& picture, const SDL_Rect& target, MenuBar& bar, bool bar_laid_out);

 private:
  void PresentSoftware(const SDL_Surface& picture, const SDL_Rect& target, MenuBar& bar, bool bar_laid_out);
  void PresentGpu(const SDL_Surface& picture, const SDL_Rect& target, MenuBar& bar);
  void Upload(const SDL_Surface& picture, const PictureArea& area);

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool software_ = false;
  bool window_drawn_ = false;
  int drawn_x_ = 0, drawn_y_ = 0, drawn_width_ = 0;  // where the picture went in the last present
  ShownPicture shown_;
  std::vector<SDL_Rect> updated_;  // kept between presents: a frame allocates nothing
};

}  // namespace trompezula
