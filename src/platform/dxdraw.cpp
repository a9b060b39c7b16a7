/*
 * Keeps a 16-bit RGB565 back surface in an SDL surface, filled with a hand-written routine.
 * `TDXDraw` takes over its form's paint and mouse-move handlers. It shows the surface through the
 * application's host only after `Initialize`.
 */
#include "platform/dxdraw.h"

#include <SDL.h>

#include <cstring>
#include <iostream>
#include <stdexcept>

#include "platform/application.h"
#include "platform/form.h"

namespace trompezula {

TDirectDrawSurface::TDirectDrawSurface(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565)) {
  // A surface that cannot be made throws with SDL's error text.
  if (!surface_) throw std::runtime_error(SDL_GetError());
}

TDirectDrawSurface::~TDirectDrawSurface() { SDL_FreeSurface(surface_); }

int TDirectDrawSurface::Width() const { return surface_->w; }
int TDirectDrawSurface::Height() const { return surface_->h; }

namespace {

void FillPixels(std::uint16_t* first, std::size_t count, std::uint16_t value) {
  // When both bytes of the pixel match, as 0x0000 or 0xFFFF do, a byte fill gives the same pixels.
  if ((value & 0xFF) == value >> 8) {
    std::memset(first, value & 0xFF, count * 2);
    return;
  }
  // Two pixels to a 32-bit word, from a word boundary.
  if (reinterpret_cast<std::uintptr_t>(first) % 4 != 0 && count > 0) {
    *first++ = value;
    --count;
  }
  // Multiplying by 0x10001 copies the pixel into both halves: 0x1234 gives 0x12341234. For 5
  // pixels, 2 words cover 4 and the line below writes the fifth.
  SDL_memset4(first, value * 0x10001u, count / 2);
  if (count % 2 != 0) first[count - 1] = value;
}

// SDL's own fill streams its stores past the cache: right for a buffer nobody reads soon, but
// several times slower for a back surface that is drawn over and shown within the frame.
void FillClipped(SDL_Surface* surface, const SDL_Rect& rect, std::uint32_t raw) {
  SDL_Rect inside;
  // Only the part inside the clip rectangle is filled; none inside means nothing is done.
  if (!SDL_IntersectRect(&rect, &surface->clip_rect, &inside)) return;
  // Converts the pitch from bytes to pixels.
  const int pitch = surface->pitch / 2;
  std::uint16_t* first = static_cast<std::uint16_t*>(surface->pixels) + inside.y * pitch + inside.x;
  const auto value = static_cast<std::uint16_t>(raw);
  // Whole rows lie end to end: one fill covers them all.
  if (inside.w == pitch) {
    FillPixels(first, static_cast<std::size_t>(inside.w) * inside.h, value);
    return;
  }
  for (int row = 0; row < inside.h; ++row) FillPixels(first + row * pitch, static_cast<std::size_t>(inside.w), value);
}

}  // namespace

void TDirectDrawSurface::Fill(std::uint32_t raw) { FillClipped(surface_, {0, 0, surface_->w, surface_->h}, raw); }

void TDirectDrawSurface::FillRect(int left, int top, int right, int bottom, std::uint32_t raw) {
  // Right and bottom are exclusive, and an empty or inverted rectangle fills nothing.
  if (right <= left || bottom <= top) return;
  FillClipped(surface_, {left, top, right - left, bottom - top}, raw);
}

std::uint16_t TDirectDrawSurface::Pixel(int x, int y) const {
  // Outside the surface reads as 0, the same as black.
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  return reinterpret_cast<const std::uint16_t*>(row)[x];
}

TDXDraw::TDXDraw(TForm& owner) : surface_(kWidth, kHeight) {
  // The handler lambdas capture `this`, so the form must not outlive this object. `OnMouseMove` is
  // checked at each event, so it may be set later.
  owner.OnPaint = [this] { Repaint(); };
  owner.OnMouseMove = [this] {
    if (OnMouseMove) OnMouseMove();
  };
}

void TDXDraw::Initialize(bool full_screen) {
  // Stays false during setup, so `Flip` and `Repaint` present nothing until the surface is
  // cleared.
  initialized_ = false;
  Host& host = Application.GetHost();
  full_screen_ = full_screen;
  // Only a failed request for full screen falls back to a window.
  if (!host.SetFullScreen(full_screen_) && full_screen_) {
    std::cerr << "trompezula: full screen is not available here; staying in a window\n";
    host.SetFullScreen(false);
    full_screen_ = false;
  }
  surface_.Fill(0);
  initialized_ = true;
  if (OnInitializeSurface) OnInitializeSurface();
}

void TDXDraw::Flip() {
  if (!initialized_) return;
  Application.GetHost().Present(surface_);
}

void TDXDraw::Repaint() {
  if (!initialized_) return;
  Application.GetHost().Present(surface_);
}

}  // namespace trompezula
