// @file image_list.h
// TDXImageList: the named pictures, each cut into patterns and drawn with its colour key.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_runs.h"
#include "platform/types.h"

namespace trompezula {

class TDirectDrawSurface;
class TDXDraw;
class TDXImageList;

class EPictureCollectionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TPictureCollectionItem {
 public:
  explicit TPictureCollectionItem(TDXImageList& owner) : owner_(owner) {}
  TPictureCollectionItem(const TPictureCollectionItem&) = delete;
  TPictureCollectionItem& operator=(const TPictureCollectionItem&) = delete;

  std::string Name;
  int PatternWidth = 0;   // 0: the whole picture is one pattern
  int PatternHeight = 0;
  bool Transparent = true;
  TColor TransparentColor = clWhite;

  // Takes a 24-bit BMP, converts it to the display's 16-bit format and cuts its patterns into
  // runs once, here. Set the pattern size and the transparency first: both are fixed at load.
  void LoadFromBmp(std::span<const std::uint8_t> bmp);

  int Width() const;
  int Height() const;
  int PatternCount() const;
  // Draws pattern `pattern` with its top-left corner at (x, y), clipped to the surface and
  // skipping the key colour. An out-of-range pattern, or a display that is not initialised,
  // draws nothing.
  void Draw(TDirectDrawSurface& dest, int x, int y, int pattern) const;

 private:
  TDXImageList& owner_;
  int width_ = 0;
  int height_ = 0;
  std::vector<PictureRuns> patterns_;
};

class TPictureCollection {
 public:
  explicit TPictureCollection(TDXImageList& owner) : owner_(owner) {}
  TPictureCollectionItem& Add();
  int Count() const { return static_cast<int>(items_.size()); }
  TPictureCollectionItem& operator[](int index) { return *items_.at(index); }
  // The item named `name`, ignoring letter case; fails with "Image '<name>' not found".
  TPictureCollectionItem& Find(std::string_view name);

 private:
  TDXImageList& owner_;
  std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
};

class TDXImageList {
 public:
  TDXImageList() : Items(*this) {}
  TDXDraw* DXDraw = nullptr;  // pictures draw only while this display is initialised
  TPictureCollection Items;
};

}  // namespace trompezula
