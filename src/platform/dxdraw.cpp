#include "platform/dxdraw.h"

#include <SDL.h>

#include <iostream>
#include <stdexcept>

#include "platform/application.h"
#include "platform/form.h"

namespace trompezula {

TDirectDrawSurface::TDirectDrawSurface(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565)) {
  if (!surface_) throw std::runtime_error(SDL_GetError());
}

TDirectDrawSurface::~TDirectDrawSurface() { SDL_FreeSurface(surface_); }

int TDirectDrawSurface::Width() const { return surface_->w; }
int TDirectDrawSurface::Height() const { return surface_->h; }

void TDirectDrawSurface::Fill(std::uint32_t raw) { SDL_FillRect(surface_, nullptr, raw); }

void TDirectDrawSurface::FillRect(int left, int top, int right, int bottom, std::uint32_t raw) {
  if (right <= left || bottom <= top) return;
  SDL_Rect r{left, top, right - left, bottom - top};
  SDL_FillRect(surface_, &r, raw);
}

std::uint16_t TDirectDrawSurface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  return reinterpret_cast<const std::uint16_t*>(row)[x];
}

TDXDraw::TDXDraw(TForm& owner) : surface_(kWidth, kHeight) {
  owner.OnPaint = [this] { Repaint(); };
  owner.OnMouseMove = [this] {
    if (OnMouseMove) OnMouseMove();
  };
}

void TDXDraw::Initialize(bool full_screen) {
  initialized_ = false;
  Host& host = Application.GetHost();
  full_screen_ = full_screen;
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
