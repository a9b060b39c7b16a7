// @file shown_picture.h
// A copy of the picture last shown in the window, to find what a new picture changes: only
// those parts need to reach the screen again.
#pragma once

#include <cstdint>
#include <vector>

namespace trompezula {

// Columns [left, right) of rows [top, bottom).
struct PictureArea {
  int left, top, right, bottom;
  bool operator==(const PictureArea&) const = default;
};

class ShownPicture {
 public:
  ShownPicture(int width, int height);

  // Takes `pixels` (rows `pitch` pixels apart) as the picture shown from now on, and returns
  // where it differs from the one shown before: each run of changed rows once, as wide as its
  // changes. The first picture, and the first after Forget, is new everywhere.
  const std::vector<PictureArea>& Show(const std::uint16_t* pixels, int pitch);
  // What the screen shows is no longer known (a window resized or uncovered).
  void Forget() { known_ = false; }

 private:
  int width_;
  int height_;
  bool known_ = false;
  std::vector<std::uint16_t> shown_;
  std::vector<PictureArea> changes_;  // kept between calls: a frame allocates nothing
};

}  // namespace trompezula
