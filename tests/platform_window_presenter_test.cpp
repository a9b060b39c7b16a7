// The way pictures reach the window: the software path where there is no GPU, a window that
// shows exactly the last picture however few of its parts each present sends, and a menu bar
// laid out again only when something can have changed it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/menu_bar.h"
#include "platform/presentation_path.h"
#include "platform/window_presenter.h"

namespace trompezula {
namespace {

// The size of the game's picture; the window may be larger, as in the scaled test.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A window of SDL's dummy video driver: its pixels live in memory, where a test can read them.
class DummyWindowTest : public ::testing::Test {
 protected:
  DummyWindowTest() {
    // The hint is set before the video subsystem starts, so SDL uses the dummy driver, whose
    // window surface is memory the tests can read.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  // The render-driver hint is reset so a value set by one case does not carry into the next test.
  // The window is destroyed before video is shut down.
  ~DummyWindowTest() override {
    if (window) SDL_DestroyWindow(window);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void OpenWindow(int width, int height) {
    window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    // An ASSERT in a void helper only leaves the helper, so callers must not rely on window after
    // a failure here.
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }

  SDL_Window* window = nullptr;
};

TEST_F(DummyWindowTest, TheSoftwarePathIsChosenWithoutAGpuOrWhenThePlayerAsksForIt) {
  struct Case {
    const char* render_driver;  // SDL_RENDER_DRIVER, nullptr for none
    PresentationPath path;
  };
  OpenWindow(kWidth, kHeight);
  // Both "software" and "SOFTWARE" give the software path, so the driver name is compared without
  // regard to case. No hint at all also gives software on the dummy driver, and "opengl" gives the
  // GPU path.
  for (const Case& c : {Case{nullptr, PresentationPath::Software}, Case{"software", PresentationPath::Software},
                        Case{"SOFTWARE", PresentationPath::Software}, Case{"opengl", PresentationPath::Gpu}}) {
    if (c.render_driver)
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, c.render_driver);
    else
      SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    EXPECT_EQ(ChoosePresentationPath(window), c.path) << (c.render_driver ? c.render_driver : "no driver asked for");
  }
}

class PresenterTest : public DummyWindowTest {
 protected:
  // The picture is a 640x480 RGB565 surface owned by unique_ptr, which frees it with
  // SDL_FreeSurface.
  PresenterTest()
      : picture(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 16, SDL_PIXELFORMAT_RGB565), &SDL_FreeSurface) {}

  void Open(int width, int height) {
    OpenWindow(width, height);
    // The presenter is told the picture's size, not the window's, and the menu bar draws with the
    // presenter's renderer.
    presenter = std::make_unique<WindowPresenter>(window, kWidth, kHeight);
    bar = std::make_unique<MenuBar>(window, presenter->Renderer());
  }

  // The frame's order is kept: ask whether the bar needs laying out, lay it out only then, and
  // tell the presenter whether that happened so it can redraw the bar only in that case.
  void Present(const SDL_Rect& target) {
    const bool laid_out = bar->NeedsLayout(&menu, true, note, kFoot);
    if (laid_out) bar->Layout(&menu, true, note, kFoot);
    presenter->Present(*picture, target, *bar, laid_out);
  }

  // SDL_FillRect clips to the surface, so rectangles from ChangeSomeParts may run past the
  // picture's edge.
  void Paint(const SDL_Rect& rect, std::uint16_t colour) { SDL_FillRect(picture.get(), &rect, colour); }

  // Whether the window shows the picture at `target` as SDL converts and scales it at once.
  ::testing::AssertionResult WindowShowsPicture(const SDL_Rect& target) const {
    // The expected image is made by scaling the whole picture into a surface of the target's size
    // in the window's own format. Dividing the pitch by 4 turns it into a count of 32-bit pixels.
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> expected(
        SDL_CreateRGBSurfaceWithFormat(0, target.w, target.h, 32, screen->format->format), &SDL_FreeSurface);
    SDL_BlitScaled(picture.get(), nullptr, expected.get(), nullptr);
    for (int y = 0; y < target.h; ++y)
      for (int x = 0; x < target.w; ++x) {
        // The window's pixels have no alpha: only red, green and blue count.
        const std::uint32_t shown =
            static_cast<const std::uint32_t*>(screen->pixels)[(target.y + y) * screen->pitch / 4 + target.x + x] &
            0xFFFFFF;
        const std::uint32_t wanted = static_cast<const std::uint32_t*>(expected->pixels)[y * expected->pitch / 4 + x] &
                                     0xFFFFFF;
        // The first differing pixel fails the check, reported in window coordinates.
        if (shown != wanted)
          return ::testing::AssertionFailure() << "window pixel (" << target.x + x << ", " << target.y + y << ") is "
                                               << shown << ", the picture has " << wanted;
      }
    return ::testing::AssertionSuccess();
  }

  // A frame of play: a few rectangles of the picture change, as the boxers and the clock do.
  void ChangeSomeParts(std::mt19937& random) {
    // Each frame paints three rectangles with a random corner, a size up to 120x90, and a colour
    // taken from the low 16 bits of the generator's output.
    for (int i = 0; i < 3; ++i) {
      const int x = std::uniform_int_distribution(0, kWidth - 1)(random);
      const int y = std::uniform_int_distribution(0, kHeight - 1)(random);
      Paint({x, y, std::uniform_int_distribution(1, 120)(random), std::uniform_int_distribution(1, 90)(random)},
            static_cast<std::uint16_t>(random()));
    }
  }

  // The foot's bottom is the bottom edge of the picture drawn under the bar.
  static constexpr MenuBar::Foot kFoot{0, MenuBar::kHeight + kHeight};

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture;
  TMainMenu menu;
  std::string note;
  std::unique_ptr<WindowPresenter> presenter;
  std::unique_ptr<MenuBar> bar;
};

TEST_F(PresenterTest, TheWindowShowsTheLastPictureAfterManyPartialPresents) {
  Open(kWidth, kHeight + MenuBar::kHeight);
  // The partial-present checks are meaningful only on the software path, which the dummy driver
  // gives.
  ASSERT_TRUE(presenter->Software());
  const SDL_Rect under_the_bar{0, MenuBar::kHeight, kWidth, kHeight};
  // A fixed seed makes the rectangles the same on every run, and the window is compared with the
  // whole picture after each of the 60 frames.
  std::mt19937 random(17);
  Paint({0, 0, kWidth, kHeight}, 0x1234);
  for (int frame = 0; frame < 60; ++frame) {
    ChangeSomeParts(random);
    if (frame == 30) presenter->Invalidate();  // uncovered: drawn whole once
    Present(under_the_bar);
    ASSERT_TRUE(WindowShowsPicture(under_the_bar)) << "frame " << frame;
  }
}

TEST_F(PresenterTest, AScaledPictureIsShownCentredOnBlackAndMovesWhole) {
  Open(1400, 1000);
  // The picture is scaled 2x to 1280x960 and placed at (60, 20) in a 1400x1000 window.
  const SDL_Rect scaled{60, 20, 2 * kWidth, 2 * kHeight};
  std::mt19937 random(5);
  for (int frame = 0; frame < 10; ++frame) {
    ChangeSomeParts(random);
    Present(scaled);
  }
  EXPECT_TRUE(WindowShowsPicture(scaled));
  const SDL_Surface* screen = SDL_GetWindowSurface(window);
  // Pixel (5, 990) lies left of and below the target, and it must stay black.
  EXPECT_EQ(static_cast<const std::uint32_t*>(screen->pixels)[990 * screen->pitch / 4 + 5] & 0xFFFFFF, 0u);
  // The same picture elsewhere in the window: all of it is drawn there, not only what changed.
  const SDL_Rect moved{0, MenuBar::kHeight, 2 * kWidth, 2 * kHeight};
  // Nothing in the picture changed before this present, yet the new position must be filled
  // completely.
  Present(moved);
  EXPECT_TRUE(WindowShowsPicture(moved));
}

TEST_F(PresenterTest, ANoteOverThePictureIsDrawnOnceAndLeavesNothingBehind) {
  Open(kWidth, kHeight + MenuBar::kHeight);
  const SDL_Rect under_the_bar{0, MenuBar::kHeight, kWidth, kHeight};
  Paint({0, 0, kWidth, kHeight}, 0x1234);
  // Reads a pixel at x = 10, six rows above the picture's bottom, where the note's band lies.
  const auto band_pixel = [this] {
    const SDL_Surface* screen = SDL_GetWindowSurface(window);
    return static_cast<const std::uint32_t*>(screen->pixels)[(kFoot.bottom - 6) * screen->pitch / 4 + 10] & 0xFFFFFF;
  };
  Present(under_the_bar);
  const std::uint32_t bare = band_pixel();
  note = "En pausa";
  Present(under_the_bar);
  const std::uint32_t band = band_pixel();
  EXPECT_NE(band, bare) << "the note's band is drawn over the picture";
  // Three more presents must leave the band's pixel at the same value.
  for (int frame = 0; frame < 3; ++frame) Present(under_the_bar);
  EXPECT_EQ(band_pixel(), band) << "drawn again over the picture, not over itself";
  note.clear();
  Present(under_the_bar);
  // Once the note is cleared, the area under the band must show exactly the picture again.
  EXPECT_TRUE(WindowShowsPicture(under_the_bar));
}

class MenuBarTest : public PresenterTest {
 protected:
  // The menu has one top item, "Juego", holding one entry with shortcut 113. It is laid out once
  // here, so each test starts with no layout pending.
  MenuBarTest() {
    game.Caption = "Juego";
    start.Caption = "Empezar";
    start.ShortCut = 113;
    game.Add(start);
    menu.Add(game);
    Open(kWidth, kHeight + MenuBar::kHeight);
    bar->Layout(&menu, true, note, kFoot);
  }

  void Send(Uint32 type) {
    // The event is zero-initialised with only its type set. That is enough for the bar to decide
    // by event type whether its layout may have changed.
    SDL_Event event{};
    event.type = type;
    bar->ProcessEvent(event);
  }

  TMenuItem game;
  TMenuItem start;
};

TEST_F(MenuBarTest, IsLaidOutAgainOnlyWhenItsLookOrThePointerMayHaveChangedIt) {
  EXPECT_FALSE(bar->NeedsLayout(&menu, true, note, kFoot)) << "nothing changed since the layout";
  // Passing false for the second argument counts as a change from the last layout, which passed
  // true.
  EXPECT_TRUE(bar->NeedsLayout(&menu, false, note, kFoot)) << "hidden";
  Send(SDL_KEYDOWN);
  EXPECT_FALSE(bar->NeedsLayout(&menu, true, note, kFoot)) << "keys do not reach the bar";

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes = {
      {"a caption", [&] { start.Caption = "Start"; }},
      {"a check mark", [&] { start.Checked = true; }},
      {"a visibility", [&] { game.Visible = false; }},
      {"a shortcut", [&] { start.ShortCut = 114; }},
      {"the pointer", [&] { Send(SDL_MOUSEMOTION); }},
      {"a click", [&] { Send(SDL_MOUSEBUTTONDOWN); }},
      {"the window", [&] { Send(SDL_WINDOWEVENT); }},
      {"a note", [&] { note = "Esperando al otro jugador"; }},
  };
  // The changes are applied one at a time, each followed by a layout. This shows every single
  // change is noticed and that laying out clears it.
  for (const Change& change : changes) {
    change.make();
    EXPECT_TRUE(bar->NeedsLayout(&menu, true, note, kFoot)) << change.what;
    bar->Layout(&menu, true, note, kFoot);
    EXPECT_FALSE(bar->NeedsLayout(&menu, true, note, kFoot)) << "laid out after " << change.what;
  }
}

TEST_F(MenuBarTest, IsDrawnInTheWindowsTopRowsOnlyWhenLaidOut) {
  const SDL_Rect under_the_bar{0, MenuBar::kHeight, kWidth, kHeight};
  Present(under_the_bar);
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  // Reads the pixel at (600, 5), inside the bar's rows.
  const auto bar_pixel = [screen] { return static_cast<const std::uint32_t*>(screen->pixels)[5 * screen->pitch / 4 + 600]; };
  const std::uint32_t drawn = bar_pixel();
  EXPECT_NE(drawn & 0xFFFFFF, 0u) << "the bar is drawn";
  // Zeroing this window pixel shows whether the next present draws the bar again.
  static_cast<std::uint32_t*>(screen->pixels)[5 * screen->pitch / 4 + 600] = 0;
  Present(under_the_bar);
  EXPECT_EQ(bar_pixel(), 0u) << "an unchanged bar is not drawn again";
  start.Checked = true;
  Present(under_the_bar);
  // Checking the entry makes the bar need a layout, and the redrawn bar puts back the same colour
  // at this pixel.
  EXPECT_EQ(bar_pixel(), drawn) << "a changed bar is drawn again";
}

}  // namespace
}  // namespace trompezula
