#include "platform/window_presenter.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/menu_bar.h"
#include "platform/presentation_path.h"

namespace trompezula {

namespace {

// The window rectangle that picture area `area` covers once scaled into `target`.
SDL_Rect OnWindow(const PictureArea& area, const SDL_Rect& target, int scale) {
  return {target.x + area.left * scale, target.y + area.top * scale, (area.right - area.left) * scale,
          (area.bottom - area.top) * scale};
}

SDL_Rect InPicture(const PictureArea& area) {
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

}  // namespace

WindowPresenter::WindowPresenter(SDL_Window* window, int picture_width, int picture_height)
    : window_(window), shown_(picture_width, picture_height) {
  renderer_ = CreateRenderer(window, ChoosePresentationPath(window));
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, picture_width,
                               picture_height);
  if (!texture_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
}

WindowPresenter::~WindowPresenter() {
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

void WindowPresenter::Invalidate() {
  shown_.Forget();
  window_drawn_ = false;
}

void WindowPresenter::Present(const SDL_Surface& picture, const SDL_Rect& target, MenuBar& bar,
                              bool bar_laid_out) {
  if (software_)
    PresentSoftware(picture, target, bar, bar_laid_out);
  else
    PresentGpu(picture, target, bar);
  window_drawn_ = true;
  drawn_x_ = target.x;
  drawn_y_ = target.y;
  drawn_width_ = target.w;
}

void WindowPresenter::Upload(const SDL_Surface& picture, const PictureArea& area) {
  const SDL_Rect rect = InPicture(area);
  const auto* first = static_cast<const std::uint8_t*>(picture.pixels) + rect.y * picture.pitch + rect.x * 2;
  SDL_UpdateTexture(texture_, &rect, first, picture.pitch);
}

// The window's pixels keep what was drawn into them: a frame converts and sends only the rows and
// columns that changed, and the menu bar only when it was laid out anew. While a menu or a note
// covers the picture, and once after they go, the whole window is drawn again.
void WindowPresenter::PresentSoftware(const SDL_Surface& picture, const SDL_Rect& target, MenuBar& bar,
                                      bool bar_laid_out) {
  const auto& changes = shown_.Show(static_cast<const std::uint16_t*>(picture.pixels), picture.pitch / 2);
  const int scale = target.w / picture.w;
  const bool moved = target.x != drawn_x_ || target.y != drawn_y_ || target.w != drawn_width_;
  const bool whole = !window_drawn_ || moved || bar.DrawsOverPicture() || (bar_laid_out && bar.DrewOverPicture());
  updated_.clear();
  if (whole) {
    Upload(picture, {0, 0, picture.w, picture.h});
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  } else {
    for (const PictureArea& area : changes) {
      Upload(picture, area);
      const SDL_Rect from = InPicture(area);
      const SDL_Rect to = OnWindow(area, target, scale);
      SDL_RenderCopy(renderer_, texture_, &from, &to);
      updated_.push_back(to);
    }
  }
  if (whole || bar_laid_out) {
    bar.Draw();
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    updated_.push_back({0, 0, width, MenuBar::kHeight});
  }
  SDL_RenderFlush(renderer_);
  if (whole)
    SDL_UpdateWindowSurface(window_);
  else if (!updated_.empty())
    SDL_UpdateWindowSurfaceRects(window_, updated_.data(), static_cast<int>(updated_.size()));
}

// A GPU draws the whole window in every frame for next to nothing; only the upload of the picture
// costs, so only what changed is uploaded.
void WindowPresenter::PresentGpu(const SDL_Surface& picture, const SDL_Rect& target, MenuBar& bar) {
  for (const PictureArea& area : shown_.Show(static_cast<const std::uint16_t*>(picture.pixels), picture.pitch / 2))
    Upload(picture, area);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  bar.Draw();
  SDL_RenderPresent(renderer_);
}

}  // namespace trompezula
