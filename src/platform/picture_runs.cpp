#include "platform/picture_runs.h"

#include <algorithm>
#include <cstring>

namespace trompezula {

namespace {

// Copies `count` pixels. Most runs of the ropes and the digits are a few pixels long, and a call
// to copy them would cost more than the copy: up to 16 pixels go as two fixed-size copies that
// overlap in the middle, which the compiler turns into a few plain moves.
void CopyPixels(const std::uint16_t* from, int count, std::uint16_t* to) {
  const auto two_copies = [&](int pixels) {
    std::memcpy(to, from, static_cast<std::size_t>(pixels) * 2);
    std::memcpy(to + count - pixels, from + count - pixels, static_cast<std::size_t>(pixels) * 2);
  };
  if (count > 16)
    std::copy_n(from, count, to);
  else if (count > 8)
    two_copies(8);
  else if (count > 4)
    two_copies(4);
  else if (count > 2)
    two_copies(2);
  else if (count > 0)
    two_copies(1);
}

}  // namespace

PictureRuns::PictureRuns(const std::uint16_t* cell, int pitch, int width, int height,
                         std::optional<std::uint16_t> key)
    : width_(width), height_(height) {
  const auto drawn = [&key](std::uint16_t pixel) { return pixel != key; };
  row_runs_.reserve(static_cast<std::size_t>(height) + 1);
  for (int y = 0; y < height; ++y) {
    row_runs_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const std::uint16_t* row = cell + static_cast<std::ptrdiff_t>(y) * pitch;
    const std::uint16_t* const end = row + width;
    for (const std::uint16_t* at = row; at != end;) {
      const std::uint16_t* first = std::find_if(at, end, drawn);
      at = std::find_if_not(first, end, drawn);
      if (first == at) continue;
      runs_.push_back({static_cast<int>(first - row), static_cast<int>(at - first),
                       static_cast<std::uint32_t>(pixels_.size())});
      pixels_.insert(pixels_.end(), first, at);
    }
  }
  row_runs_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

void PictureRuns::Draw(const PixelTarget& target, int x, int y) const {
  const int top = std::max(0, target.top - y);
  const int bottom = std::min(height_, target.bottom - y);
  // The columns of the cell that land inside the target.
  const int left = target.left - x;
  const int right = target.right - x;
  const bool whole_rows = left <= 0 && right >= width_;
  for (int row = top; row < bottom; ++row) {
    std::uint16_t* const line = target.pixels + static_cast<std::ptrdiff_t>(y + row) * target.pitch;
    const auto first = runs_.begin() + row_runs_[static_cast<std::size_t>(row)];
    const auto last = runs_.begin() + row_runs_[static_cast<std::size_t>(row) + 1];
    for (auto run = first; run != last; ++run) {
      int from = run->x;
      int to = run->x + run->length;
      if (!whole_rows) {
        from = std::max(from, left);
        to = std::min(to, right);
        if (from >= to) continue;
      }
      CopyPixels(pixels_.data() + run->first + (from - run->x), to - from, line + (x + from));
    }
  }
}

}  // namespace trompezula
