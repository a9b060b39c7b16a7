// @file picture_runs.h
// One pattern of a picture, held as the runs of pixels it draws, row by row, already in the
// back surface's 16-bit format: drawing copies runs and never looks at a colour key.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace trompezula {

// The pixels of a 16-bit surface as drawing sees them: rows `pitch` pixels apart, and the
// rectangle [left, right) x [top, bottom) that drawing may change.
struct PixelTarget {
  std::uint16_t* pixels;
  int pitch;
  int left, top, right, bottom;
};

class PictureRuns {
 public:
  // Takes the `width` x `height` cell whose top-left pixel is `cell` (rows `pitch` pixels apart);
  // pixels equal to `key` are left out, and with no key every pixel is drawn.
  PictureRuns(const std::uint16_t* cell, int pitch, int width, int height, std::optional<std::uint16_t> key);

  // Draws the cell with its top-left corner at (x, y), cut to the target's rectangle.
  void Draw(const PixelTarget& target, int x, int y) const;

 private:
  struct Run {
    int x;
    int length;
    std::uint32_t first;  // its first pixel in pixels_
  };

  int width_;
  int height_;
  std::vector<std::uint32_t> row_runs_;  // the runs of row r are runs_[row_runs_[r]] to runs_[row_runs_[r + 1]]
  std::vector<Run> runs_;
  std::vector<std::uint16_t> pixels_;
};

}  // namespace trompezula
