#include "platform/shown_picture.h"

#include <algorithm>
#include <cstring>

namespace trompezula {

namespace {

// Rows are compared in blocks with memcmp, which is many times faster than a pixel at a time;
// only a block that differs is searched pixel by pixel.
constexpr int kBlock = 64;

bool SameBlock(const std::uint16_t* a, const std::uint16_t* b, int from, int to) {
  return std::memcmp(a + from, b + from, static_cast<std::size_t>(to - from) * sizeof *a) == 0;
}

// The first column of [0, width) where the rows differ; they differ somewhere.
int FirstDifference(const std::uint16_t* a, const std::uint16_t* b, int width) {
  int from = 0;
  while (from + kBlock < width && SameBlock(a, b, from, from + kBlock)) from += kBlock;
  while (a[from] == b[from]) ++from;
  return from;
}

// One past the last column of [left, width) where the rows differ; they differ at `left`.
int EndOfDifference(const std::uint16_t* a, const std::uint16_t* b, int left, int width) {
  int to = width;
  while (to - kBlock > left && SameBlock(a, b, to - kBlock, to)) to -= kBlock;
  while (a[to - 1] == b[to - 1]) --to;
  return to;
}

}  // namespace

ShownPicture::ShownPicture(int width, int height)
    : width_(width), height_(height), shown_(static_cast<std::size_t>(width) * height) {}

const std::vector<PictureArea>& ShownPicture::Show(const std::uint16_t* pixels, int pitch) {
  changes_.clear();
  for (int y = 0; y < height_; ++y) {
    const std::uint16_t* now = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    std::uint16_t* was = shown_.data() + static_cast<std::ptrdiff_t>(y) * width_;
    int left = 0;
    int right = width_;
    if (known_) {
      if (SameBlock(now, was, 0, width_)) continue;  // most rows, in most frames
      left = FirstDifference(now, was, width_);
      right = EndOfDifference(now, was, left, width_);
    }
    std::copy(now + left, now + right, was + left);
    if (!changes_.empty() && changes_.back().bottom == y) {
      PictureArea& area = changes_.back();
      area.left = std::min(area.left, left);
      area.right = std::max(area.right, right);
      area.bottom = y + 1;
    } else {
      changes_.push_back({left, y, right, y + 1});
    }
  }
  known_ = true;
  return changes_;
}

}  // namespace trompezula
