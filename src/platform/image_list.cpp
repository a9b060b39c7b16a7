#include "platform/image_list.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/dxdraw.h"

namespace trompezula {

TPictureCollectionItem::~TPictureCollectionItem() { SDL_FreeSurface(picture_); }

void TPictureCollectionItem::LoadFromBmp(std::span<const std::uint8_t> bmp) {
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())), 1);
  if (!loaded) throw EPictureCollectionError("Image '" + Name + "' cannot be read: " + SDL_GetError());
  SDL_FreeSurface(picture_);
  picture_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
  SDL_FreeSurface(loaded);
  if (!picture_) throw EPictureCollectionError(SDL_GetError());
  if (Transparent) {
    // The key is compared after the conversion, as the 16-bit display sees the picture.
    const Uint32 key = SDL_MapRGB(picture_->format, TransparentColor & 0xFF, (TransparentColor >> 8) & 0xFF,
                                  (TransparentColor >> 16) & 0xFF);
    SDL_SetColorKey(picture_, SDL_TRUE, key);
    SDL_SetSurfaceRLE(picture_, 1);
  }
}

int TPictureCollectionItem::Width() const { return picture_ ? picture_->w : 0; }
int TPictureCollectionItem::Height() const { return picture_ ? picture_->h : 0; }
int TPictureCollectionItem::CellWidth() const { return PatternWidth > 0 ? PatternWidth : Width(); }
int TPictureCollectionItem::CellHeight() const { return PatternHeight > 0 ? PatternHeight : Height(); }
int TPictureCollectionItem::Columns() const { return CellWidth() > 0 ? Width() / CellWidth() : 0; }

int TPictureCollectionItem::PatternCount() const {
  return CellHeight() > 0 ? Columns() * (Height() / CellHeight()) : 0;
}

void TPictureCollectionItem::Draw(TDirectDrawSurface& dest, int x, int y, int pattern) const {
  if (!picture_ || pattern < 0 || pattern >= PatternCount()) return;
  if (!owner_.DXDraw || !owner_.DXDraw->Initialized()) return;
  SDL_Rect source{(pattern % Columns()) * CellWidth(), (pattern / Columns()) * CellHeight(), CellWidth(),
                  CellHeight()};
  SDL_Rect target{x, y, CellWidth(), CellHeight()};
  SDL_BlitSurface(picture_, &source, dest.Sdl(), &target);
}

TPictureCollectionItem& TPictureCollection::Add() {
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
