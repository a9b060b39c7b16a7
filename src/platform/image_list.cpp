/*
 * Loads BMP pictures into the display's RGB565 format, cuts each into a grid of patterns held as
 * PictureRuns, and draws a pattern onto a surface's pixels within the surface's clip rectangle.
 * Items are owned by the collection and reach their display through the owning list, whose DXDraw
 * must be set and initialised before anything draws. Lookup by name ignores letter case.
 */
#include "platform/image_list.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "platform/dxdraw.h"

namespace trompezula {

namespace {

// Pitch is halved to count 16-bit pixels, and the clip rectangle is passed as its edges x to x+w
// and y to y+h.
PixelTarget TargetOf(TDirectDrawSurface& surface) {
  SDL_Surface* sdl = surface.Sdl();
  const SDL_Rect& clip = sdl->clip_rect;
  return {static_cast<std::uint16_t*>(sdl->pixels), sdl->pitch / 2, clip.x, clip.y, clip.x + clip.w, clip.y + clip.h};
}

}  // namespace

void TPictureCollectionItem::LoadFromBmp(std::span<const std::uint8_t> bmp) {
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())), 1);
  if (!loaded) throw EPictureCollectionError("Image '" + Name + "' cannot be read: " + SDL_GetError());
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0), &SDL_FreeSurface);
  SDL_FreeSurface(loaded);
  if (!picture) throw EPictureCollectionError(SDL_GetError());
  std::optional<std::uint16_t> key;
  // The key is compared after the conversion, as the 16-bit display sees the picture.
  if (Transparent)
    key = static_cast<std::uint16_t>(SDL_MapRGB(picture->format, TransparentColor & 0xFF,
                                                (TransparentColor >> 8) & 0xFF, (TransparentColor >> 16) & 0xFF));
  width_ = picture->w;
  height_ = picture->h;
  const int cell_width = PatternWidth > 0 ? PatternWidth : width_;
  const int cell_height = PatternHeight > 0 ? PatternHeight : height_;
  // Cells that do not fit whole are dropped: a 100x40 picture cut 32x20 gives 3 columns and 2
  // rows, 6 patterns numbered row by row, so pattern 4 is row 1, column 1.
  const int columns = cell_width > 0 ? width_ / cell_width : 0;
  const int rows = cell_height > 0 ? height_ / cell_height : 0;
  const auto* pixels = static_cast<const std::uint16_t*>(picture->pixels);
  const int pitch = picture->pitch / 2;
  // Reloading replaces every pattern; a failed load throws before this point, keeping the old
  // patterns and size.
  patterns_.clear();
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      patterns_.emplace_back(pixels + row * cell_height * pitch + column * cell_width, pitch, cell_width,
                             cell_height, key);
}

int TPictureCollectionItem::Width() const { return width_; }
int TPictureCollectionItem::Height() const { return height_; }
int TPictureCollectionItem::PatternCount() const { return static_cast<int>(patterns_.size()); }

void TPictureCollectionItem::Draw(TDirectDrawSurface& dest, int x, int y, int pattern) const {
  if (pattern < 0 || pattern >= PatternCount()) return;
  if (!owner_.DXDraw || !owner_.DXDraw->Initialized()) return;
  patterns_[static_cast<std::size_t>(pattern)].Draw(TargetOf(dest), x, y);
}

TPictureCollectionItem& TPictureCollection::Add() {
  // Items are held by pointer so that references returned here stay valid as the vector grows.
  items_.push_back(std::make_unique<TPictureCollectionItem>(owner_));
  return *items_.back();
}

TPictureCollectionItem& TPictureCollection::Find(std::string_view name) {
  const auto same = [name](const std::unique_ptr<TPictureCollectionItem>& item) {
    return std::equal(item->Name.begin(), item->Name.end(), name.begin(), name.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  const auto found = std::find_if(items_.begin(), items_.end(), same);
  if (found == items_.end()) throw EPictureCollectionError("Image '" + std::string(name) + "' not found");
  return **found;
}

}  // namespace trompezula
