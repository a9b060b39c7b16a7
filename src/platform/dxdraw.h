// @file dxdraw.h
// TDXDraw: the 640x480 16-bit display. Every picture is composed on its back surface and
// presented by copying it to the screen after the vertical blank.
#pragma once

#include <cstdint>
#include <functional>

struct SDL_Surface;

namespace trompezula {

class TForm;

// A 16-bit (RGB565) drawing surface.
class TDirectDrawSurface {
 public:
  TDirectDrawSurface(int width, int height);
  ~TDirectDrawSurface();
  TDirectDrawSurface(const TDirectDrawSurface&) = delete;
  TDirectDrawSurface& operator=(const TDirectDrawSurface&) = delete;

  int Width() const;
  int Height() const;
  // Fills with a raw pixel value: only its low 16 bits reach a pixel.
  void Fill(std::uint32_t raw);
  // Fills left..right-1 x top..bottom-1, clipped to the surface.
  void FillRect(int left, int top, int right, int bottom, std::uint32_t raw);
  std::uint16_t Pixel(int x, int y) const;

  SDL_Surface* Sdl() const { return surface_; }

 private:
  SDL_Surface* surface_;
};

class TDXDraw {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  // Fills the owner's client area: it shows the owner's repaints and mouse moves.
  explicit TDXDraw(TForm& owner);

  std::function<void()> OnInitializeSurface;
  std::function<void()> OnMouseMove;

  TDirectDrawSurface& Surface() { return surface_; }
  const TDirectDrawSurface& Surface() const { return surface_; }
  bool Initialized() const { return initialized_; }
  // Whether the last initialisation left the screen in full screen.
  bool FullScreen() const { return full_screen_; }

  // Sets the screen up full screen or windowed and raises OnInitializeSurface. A full screen
  // the desktop refuses leaves the window windowed, with one line on stderr.
  void Initialize(bool full_screen);
  // Presents the back surface, after the vertical blank.
  void Flip();
  // Presents the back surface again at once, as when the window is uncovered.
  void Repaint();

 private:
  TDirectDrawSurface surface_;
  bool initialized_ = false;
  bool full_screen_ = false;
};

}  // namespace trompezula
