// The picture last shown: what a new picture changes is found row by row, as narrow as the
// changes, so that a frame sends the screen only those parts.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/shown_picture.h"

namespace trompezula {

// gtest calls this overload when an expectation on areas fails, so a mismatch prints columns and
// rows. Areas are half-open, as the one-pixel case {40, 5, 41, 6} shows.
void PrintTo(const PictureArea& area, std::ostream* out) {
  *out << "columns " << area.left << ".." << area.right << " of rows " << area.top << ".." << area.bottom;
}

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 40;

class ShownPictureTest : public ::testing::Test {
 protected:
  // Every pixel starts at 7 and is shown once here, so each test begins from a shown picture with
  // nothing pending.
  ShownPictureTest() : picture(kWidth * kHeight, 7) { shown.Show(picture.data(), kWidth); }

  // Row-major index that uses the picture's own width as the pitch.
  std::uint16_t& At(int x, int y) { return picture[static_cast<std::size_t>(y) * kWidth + x]; }
  std::vector<PictureArea> Show() { return shown.Show(picture.data(), kWidth); }

  std::vector<std::uint16_t> picture;
  ShownPicture shown{kWidth, kHeight};
};

TEST_F(ShownPictureTest, TheFirstPictureAndTheFirstAfterForgettingAreNewEverywhere) {
  ShownPicture fresh(kWidth, kHeight);
  // A ShownPicture that has shown nothing reports the whole 100x40 picture as one area, and
  // showing the same pixels again reports nothing.
  EXPECT_EQ(fresh.Show(picture.data(), kWidth), (std::vector<PictureArea>{{0, 0, kWidth, kHeight}}));
  EXPECT_TRUE(Show().empty());
  shown.Forget();
  EXPECT_EQ(Show(), (std::vector<PictureArea>{{0, 0, kWidth, kHeight}}));
}

TEST_F(ShownPictureTest, ChangesAreFoundAsNarrowAsTheyAre) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> changed;
    std::vector<PictureArea> areas;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, {}},
      {"one pixel", {{40, 5}}, {{40, 5, 41, 6}}},
      {"the first and last columns", {{0, 3}, {kWidth - 1, 3}}, {{0, 3, kWidth, 4}}},
      // Beyond one memcmp block from either end, and within one.
      {"columns 33 and 67", {{33, 9}, {67, 9}}, {{33, 9, 68, 10}}},
      {"the last row", {{12, kHeight - 1}}, {{12, kHeight - 1, 13, kHeight}}},
      {"adjacent rows, one area as wide as both", {{10, 20}, {50, 21}, {30, 22}}, {{10, 20, 51, 23}}},
      {"rows apart, an area each", {{10, 1}, {50, 30}}, {{10, 1, 11, 2}, {50, 30, 51, 31}}},
  };
  // The cases build on one another. Each case's changes are compared with the picture the previous
  // case left, and the second Show confirms that picture was taken as the shown one.
  for (const Case& c : cases) {
    for (const auto& [x, y] : c.changed) ++At(x, y);
    EXPECT_EQ(Show(), c.areas) << c.what;
    EXPECT_TRUE(Show().empty()) << c.what << ": the changed picture is the shown one now";
  }
}

// The comparison is against the last shown pixels, not the starting 7s, so putting a pixel back
// counts as a change.
TEST_F(ShownPictureTest, AChangeBackIsAChangeToo) {
  ++At(5, 5);
  Show();
  --At(5, 5);
  EXPECT_EQ(Show(), (std::vector<PictureArea>{{5, 5, 6, 6}}));
}

// With a pitch of 112, the last 12 pixels of each row lie outside the picture. Changing column 100
// of row 2 reports nothing, while column 99 reports {99, 2, 100, 3}.
TEST_F(ShownPictureTest, ReadsRowsAPitchApart) {
  constexpr int kPitch = kWidth + 12;
  std::vector<std::uint16_t> wide(static_cast<std::size_t>(kPitch) * kHeight, 7);
  wide[static_cast<std::size_t>(2) * kPitch + kWidth] = 1;  // beyond the picture: not part of it
  EXPECT_TRUE(shown.Show(wide.data(), kPitch).empty());
  wide[static_cast<std::size_t>(2) * kPitch + kWidth - 1] = 1;
  EXPECT_EQ(shown.Show(wide.data(), kPitch), (std::vector<PictureArea>{{kWidth - 1, 2, kWidth, 3}}));
}

}  // namespace
}  // namespace trompezula
