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

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A window of SDL's dummy video driver: its pixels live in memory, where a test can read them.
class DummyWindowTest : public ::testing::Test {
 protected:
  DummyWindowTest() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  ~DummyWindowTest() override {
    if (window) SDL_DestroyWindow(window);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void OpenWindow(int width, int height) {
    window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN);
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
  PresenterTest()
      : picture(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 16, SDL_PIXELFORMAT_RGB565), &SDL_FreeSurface) {}

  void Open(int width, int height) {
    OpenWindow(width, height);
    presenter = std::make_unique<WindowPresenter>(window, kWidth, kHeight);
    bar = std::make_unique<MenuBar>(presenter->Renderer());
  }

  void Present(const SDL_Rect& target) {
    const bool laid_out = bar->NeedsLayout(&menu, true, 1, note, kFoot);
    if (laid_out) bar->Layout(&menu, true, 1, note, kFoot);
    presenter->Present(*picture, target, *bar, laid_out);
  }

  void Paint(const SDL_Rect& rect, std::uint16_t colour) { SDL_FillRect(picture.get(), &rect, colour); }

  // Whether the window shows the picture at `target` as SDL converts and scales it at once.
  ::testing::AssertionResult WindowShowsPicture(const SDL_Rect& target) const {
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
        if (shown != wanted)
          return ::testing::AssertionFailure() << "window pixel (" << target.x + x << ", " << target.y + y << ") is "
                                               << shown << ", the picture has " << wanted;
      }
    return ::testing::AssertionSuccess();
  }

  // A frame of play: a few rectangles of the picture change, as the boxers and the clock do.
  void ChangeSomeParts(std::mt19937& random) {
    for (int i = 0; i < 3; ++i) {
      const int x = std::uniform_int_distribution(0, kWidth - 1)(random);
      const int y = std::uniform_int_distribution(0, kHeight - 1)(random);
      Paint({x, y, std::uniform_int_distribution(1, 120)(random), std::uniform_int_distribution(1, 90)(random)},
            static_cast<std::uint16_t>(random()));
    }
  }

  static constexpr MenuBar::Foot kFoot{0, MenuLayout::kBarHeight + kHeight};

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture;
  TMainMenu menu;
  std::string note;
  std::unique_ptr<WindowPresenter> presenter;
  std::unique_ptr<MenuBar> bar;
};

TEST_F(PresenterTest, TheWindowShowsTheLastPictureAfterManyPartialPresents) {
  Open(kWidth, kHeight + MenuLayout::kBarHeight);
  ASSERT_TRUE(presenter->Software());
  const SDL_Rect under_the_bar{0, MenuLayout::kBarHeight, kWidth, kHeight};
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
  const SDL_Rect scaled{60, 20, 2 * kWidth, 2 * kHeight};
  std::mt19937 random(5);
  for (int frame = 0; frame < 10; ++frame) {
    ChangeSomeParts(random);
    Present(scaled);
  }
  EXPECT_TRUE(WindowShowsPicture(scaled));
  const SDL_Surface* screen = SDL_GetWindowSurface(window);
  EXPECT_EQ(static_cast<const std::uint32_t*>(screen->pixels)[990 * screen->pitch / 4 + 5] & 0xFFFFFF, 0u);
  // The same picture elsewhere in the window: all of it is drawn there, not only what changed.
  const SDL_Rect moved{0, MenuLayout::kBarHeight, 2 * kWidth, 2 * kHeight};
  Present(moved);
  EXPECT_TRUE(WindowShowsPicture(moved));
}

TEST_F(PresenterTest, ANoteOverThePictureIsDrawnOnceAndLeavesNothingBehind) {
  Open(kWidth, kHeight + MenuLayout::kBarHeight);
  const SDL_Rect under_the_bar{0, MenuLayout::kBarHeight, kWidth, kHeight};
  Paint({0, 0, kWidth, kHeight}, 0x1234);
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
  for (int frame = 0; frame < 3; ++frame) Present(under_the_bar);
  EXPECT_EQ(band_pixel(), band) << "drawn again over the picture, not over itself";
  note.clear();
  Present(under_the_bar);
  EXPECT_TRUE(WindowShowsPicture(under_the_bar));
}

class MenuBarTest : public PresenterTest {
 protected:
  MenuBarTest() {
    game.Caption = "Juego";
    start.Caption = "Empezar";
    start.ShortCut = 113;
    game.Add(start);
    menu.Add(game);
    Open(kWidth, kHeight + MenuLayout::kBarHeight);
    bar->Layout(&menu, true, 1, note, kFoot);
  }

  MenuBar::Outcome Send(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return bar->ProcessEvent(event, &menu);
  }
  MenuBar::Outcome Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return bar->ProcessEvent(event, &menu);
  }
  MenuBar::Outcome Click(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return bar->ProcessEvent(event, &menu);
  }

  TMenuItem game;
  TMenuItem start;
};

TEST_F(MenuBarTest, IsLaidOutAgainOnlyWhenItsLookOrThePointerMayHaveChangedIt) {
  EXPECT_FALSE(bar->NeedsLayout(&menu, true, 1, note, kFoot)) << "nothing changed since the layout";
  EXPECT_TRUE(bar->NeedsLayout(&menu, false, 1, note, kFoot)) << "hidden";
  Key(SDL_KEYDOWN, SDLK_p);
  Send(SDL_MOUSEMOTION);
  EXPECT_FALSE(bar->NeedsLayout(&menu, true, 1, note, kFoot)) << "a closed menu takes no keys, and the pointer off it changes nothing";

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  int scale = 1;
  const std::vector<Change> changes = {
      {"F10", [&] { Key(SDL_KEYDOWN, SDLK_F10); }},
      {"a click on the bar", [&] { Click(10, 5); }},
      {"a caption", [&] { start.Caption = "Start"; }},
      {"a check mark", [&] { start.Checked = true; }},
      {"a visibility", [&] { game.Visible = false; }},
      {"a shortcut", [&] { start.ShortCut = 114; }},
      {"the window", [&] { Send(SDL_WINDOWEVENT); }},
      {"a larger scale", [&] { scale = 2; }},
      {"a note", [&] { note = "Esperando al otro jugador"; }},
  };
  for (const Change& change : changes) {
    change.make();
    EXPECT_TRUE(bar->NeedsLayout(&menu, true, scale, note, kFoot)) << change.what;
    bar->Layout(&menu, true, scale, note, kFoot);
    EXPECT_FALSE(bar->NeedsLayout(&menu, true, scale, note, kFoot)) << "laid out after " << change.what;
  }
}

TEST_F(MenuBarTest, HoldsTheKeyboardFromF10OrALoneAltUntilEscLetsGo) {
  EXPECT_FALSE(Key(SDL_KEYDOWN, SDLK_p).swallowed) << "a closed menu leaves the keys to the window";
  EXPECT_TRUE(Key(SDL_KEYDOWN, SDLK_F10).swallowed);
  EXPECT_TRUE(bar->Active());
  EXPECT_TRUE(Key(SDL_KEYDOWN, SDLK_p).swallowed) << "the window's keys wait while the menu is active";
  EXPECT_TRUE(Key(SDL_KEYDOWN, SDLK_ESCAPE).swallowed) << "Esc leaves the menu, not the game";
  EXPECT_FALSE(bar->Active());

  Key(SDL_KEYDOWN, SDLK_LALT);
  EXPECT_TRUE(Key(SDL_KEYUP, SDLK_LALT).changed);
  EXPECT_TRUE(bar->Active()) << "a lone Alt";
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Key(SDL_KEYDOWN, SDLK_LALT);
  EXPECT_FALSE(Key(SDL_KEYDOWN, SDLK_F4).swallowed);
  Key(SDL_KEYUP, SDLK_LALT);
  EXPECT_FALSE(bar->Active()) << "Alt with another key is not a lone Alt";

  Key(SDL_KEYDOWN, SDLK_F10);
  Key(SDL_KEYDOWN, SDLK_DOWN);
  ASSERT_TRUE(bar->Active());
  EXPECT_TRUE(Key(SDL_KEYDOWN, SDLK_ESCAPE).swallowed);
  EXPECT_TRUE(bar->Active()) << "Esc closes one level: the menu, then the bar";
  Key(SDL_KEYDOWN, SDLK_DOWN);
  EXPECT_EQ(Key(SDL_KEYDOWN, SDLK_RETURN).chosen, &start);
  EXPECT_FALSE(bar->Active()) << "choosing leaves the menu";
}

TEST_F(MenuBarTest, APointerClickDropsAMenuChoosesAnEntryAndAClickElsewhereClosesIt) {
  const SDL_Rect under_the_bar{0, MenuLayout::kBarHeight, kWidth, kHeight};
  EXPECT_TRUE(Click(10, 5).swallowed);
  ASSERT_TRUE(bar->Active());
  Present(under_the_bar);
  EXPECT_TRUE(bar->DrawsOverPicture());
  const MenuBar::Outcome away = Click(300, 300);
  EXPECT_TRUE(away.swallowed) << "the click that closes a menu does nothing else";
  EXPECT_FALSE(bar->Active());
  Present(under_the_bar);
  EXPECT_TRUE(WindowShowsPicture(under_the_bar)) << "nothing of the menu is left on the picture";

  Click(10, 5);
  Present(under_the_bar);
  EXPECT_EQ(Click(30, MenuLayout::kBarHeight + 10).chosen, &start) << "the first row, under the bar";
  EXPECT_FALSE(bar->Active());
}

TEST_F(MenuBarTest, IsDrawnInTheWindowsTopRowsOnlyWhenLaidOut) {
  const SDL_Rect under_the_bar{0, MenuLayout::kBarHeight, kWidth, kHeight};
  Present(under_the_bar);
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  const auto bar_pixel = [screen] { return static_cast<const std::uint32_t*>(screen->pixels)[5 * screen->pitch / 4 + 600]; };
  const std::uint32_t drawn = bar_pixel();
  EXPECT_NE(drawn & 0xFFFFFF, 0u) << "the bar is drawn";
  static_cast<std::uint32_t*>(screen->pixels)[5 * screen->pitch / 4 + 600] = 0;
  Present(under_the_bar);
  EXPECT_EQ(bar_pixel(), 0u) << "an unchanged bar is not drawn again";
  start.Checked = true;
  Present(under_the_bar);
  EXPECT_EQ(bar_pixel(), drawn) << "a changed bar is drawn again";
}

}  // namespace
}  // namespace trompezula
