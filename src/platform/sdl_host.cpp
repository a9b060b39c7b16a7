#include "platform/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <stdexcept>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "platform/dxdraw.h"
#include "platform/menu.h"
#include "platform/menu_bar.h"
#include "platform/mixer_device.h"
#include "platform/sdl_joystick.h"
#include "platform/virtual_keys.h"
#include "platform/window_presenter.h"

namespace trompezula {

namespace {

constexpr int kPictureWidth = TDXDraw::kWidth;
constexpr int kPictureHeight = TDXDraw::kHeight;
constexpr int kWindowHeight = kPictureHeight + MenuLayout::kBarHeight;  // at scale 1

#ifdef __EMSCRIPTEN__
// In the browser the page scales the canvas by whole factors itself: the window stays at its size.
constexpr Uint32 kWindowFlags = SDL_WINDOW_HIDDEN;
int OpeningScale() { return 1; }
// In the browser the documents are served beside the page: a document's address is its name.
std::string FileUrl(const std::string& file) { return file; }
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
// The window opens at the largest whole scale whose picture fits in two thirds of the desktop's
// height (1 on a 1080-line screen, 3 on a 2160-line one), and whole within its usable area.
int OpeningScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  int scale = std::max(1, usable.h * 2 / 3 / kPictureHeight);
  while (scale > 1 && (kPictureWidth * scale > usable.w || kWindowHeight * scale > usable.h)) --scale;
  return scale;
}

// file:///home/ana/ayuda.htm, or on Windows file:///C:/Users/Ana%20María/ayuda.htm: a drive's
// path has no leading slash of its own, its colon stays as it is, and so do letters beyond ASCII,
// since Windows reads an escaped byte in its own code page rather than as UTF-8.
std::string FileUrl(const std::string& file) {
  const std::string path = std::filesystem::absolute(file).generic_string();
  const bool drive = !path.starts_with('/');
  std::string url = drive ? "file:///" : "file://";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || std::string_view("/-._~:").find(static_cast<char>(c)) != std::string_view::npos ||
        (drive && c >= 0x80)) {
      url += static_cast<char>(c);
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}
#endif

// Where no display can be reached SDL falls back to drawing off screen, and the game would run
// where nobody sees it. The drivers that show nothing are for a person who names them in
// SDL_VIDEODRIVER (the tests do).
bool MayRunOn(const char* driver) {
  if (!driver) return false;
  if (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0) return true;
  const char* const hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  std::istringstream asked(hint ? hint : "");
  for (std::string name; std::getline(asked, name, ',');)
    if (SDL_strcasecmp(name.c_str(), driver) == 0) return true;
  return false;
}

}  // namespace

SdlHost::SdlHost() {
  // The window's class is the desktop entry's StartupWMClass, so docks group the running game
  // with its launcher.
  SDL_SetHint(SDL_HINT_APP_NAME, "trompezula");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
  if (!MayRunOn(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    throw std::runtime_error("cannot open the display: no X11 or Wayland display can be reached");
  }
  const int scale = OpeningScale();
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPictureWidth * scale,
                             kWindowHeight * scale, kWindowFlags);
  if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kPictureWidth, kWindowHeight);
  presenter_ = std::make_unique<WindowPresenter>(window_, kPictureWidth, kPictureHeight);
  menu_bar_ = std::make_unique<MenuBar>(presenter_->Renderer());
  // For measuring the start (scripts/measure): the program ends as soon as its first picture
  // is on the screen.
  exit_after_first_frame_ = SDL_getenv("TROMPEZULA_EXIT_AFTER_FIRST_FRAME") != nullptr;
  sound_ = MixerDevice::Open();
  joystick_ = std::make_unique<SdlJoystick>();
}

SdlHost::~SdlHost() {
  joystick_.reset();
  sound_.reset();
  menu_bar_.reset();
  presenter_.reset();
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::uint64_t SdlHost::Ticks() { return SDL_GetTicks64(); }

std::uint32_t SdlHost::MillisecondsSinceMidnightUtc() {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return static_cast<std::uint32_t>(since_epoch.count() % (24LL * 60 * 60 * 1000));
}

bool SdlHost::NextEvent(HostEvent& event, std::uint32_t timeout_ms) {
  if (!pending_.empty()) {
    event = pending_.front();
    pending_.pop_front();
    return true;
  }
  const std::uint64_t deadline = Ticks() + timeout_ms;
  SDL_Event sdl;
  for (;;) {
    const std::uint64_t now = Ticks();
    const auto left = static_cast<int>(std::min<std::uint64_t>(deadline > now ? deadline - now : 0,
                                                                std::numeric_limits<int>::max()));
    const int got = timeout_ms == std::numeric_limits<std::uint32_t>::max() ? SDL_WaitEvent(&sdl)
                    : left == 0                                             ? SDL_PollEvent(&sdl)
                                                                            : SDL_WaitEventTimeout(&sdl, left);
    if (!got) return false;
    if (Translate(sdl, event)) return true;
    if (!pending_.empty()) return NextEvent(event, 0);
  }
}

bool SdlHost::Translate(const SDL_Event& sdl, HostEvent& event) {
  joystick_->HandleEvent(sdl);
  // The menu sees every event first: while it is active the keys are its own, and what it
  // shows changes only when it is drawn again.
  const MenuBar::Outcome menu = menu_bar_->ProcessEvent(sdl, menu_);
  if (menu.changed) pending_.push_back({HostEvent::Kind::Repaint});
  if (menu.chosen) {
    event = {HostEvent::Kind::MenuClick, 0, menu.chosen};
    return true;
  }
  if (menu.swallowed) return false;
  switch (sdl.type) {
    case SDL_QUIT:
      event = {HostEvent::Kind::CloseRequest};
      return true;
    case SDL_WINDOWEVENT:
      switch (sdl.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          event = {HostEvent::Kind::CloseRequest};
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          active_ = sdl.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          event = {HostEvent::Kind::ActiveChanged};
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          presenter_->Invalidate();
          event = {HostEvent::Kind::Repaint};
          return true;
        default:
          return false;
      }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presenter_->Invalidate();
      event = {HostEvent::Kind::Repaint};
      return true;
    case SDL_KEYDOWN: {
      const int key = VirtualKeyFromSdlKey(sdl.key.keysym.sym);
      if (key == 0) return false;
      event = {HostEvent::Kind::KeyDown, key};
      return true;
    }
    case SDL_MOUSEMOTION: {
      const Placement p = PicturePlacement();
      const bool over_picture = sdl.motion.x >= p.x && sdl.motion.x < p.x + p.w && sdl.motion.y >= p.y &&
                                sdl.motion.y < p.y + p.h;
      if (!over_picture) return false;
      event = {HostEvent::Kind::MouseMove};
      return true;
    }
    default:
      return false;
  }
}

bool SdlHost::MenuActive() { return menu_bar_->Active(); }

void SdlHost::SetCaption(const std::string& caption) { SDL_SetWindowTitle(window_, caption.c_str()); }

void SdlHost::SetBordered(bool bordered) {
  if (!full_screen_) SDL_SetWindowBordered(window_, bordered ? SDL_TRUE : SDL_FALSE);
}

bool SdlHost::SetFullScreen(bool full_screen) {
  if (full_screen && !full_screen_) SDL_GetWindowSize(window_, &windowed_width_, &windowed_height_);
  // Full screen keeps the desktop's own mode: the picture is scaled by whole factors and
  // centred on black, so no monitor stretches it and no crash leaves the desktop resized.
  if (SDL_SetWindowFullscreen(window_, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
  const bool leaving_full_screen = full_screen_ && !full_screen;
  full_screen_ = full_screen;
  // Only a window coming back from full screen needs its border, size and place again; asking
  // for them anyway costs X11 up to a tenth of a second waiting for the window manager to move
  // a window that is already where it should be.
  if (leaving_full_screen) {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_width_, windowed_height_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  return true;
}

SdlHost::Placement SdlHost::PicturePlacement() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(presenter_->Renderer(), &width, &height);
  // In a window the bar takes the top, at the picture's scale; full screen has no bar. Either
  // way the picture is scaled by the largest whole factor that fits and centred on black.
  const bool bar = menu_ && !full_screen_ &&
                   std::any_of(menu_->Items().begin(), menu_->Items().end(),
                               [](const TMenuItem* item) { return item->Visible; });
  const int scale = std::max(1, std::min(width / kPictureWidth, height / (bar ? kWindowHeight : kPictureHeight)));
  const int bar_height = bar ? MenuLayout::kBarHeight * scale : 0;
  const int w = kPictureWidth * scale;
  const int h = kPictureHeight * scale;
  return {(width - w) / 2, bar_height + (height - bar_height - h) / 2, w, h, scale, bar};
}

void SdlHost::Present(const TDirectDrawSurface& back) {
  // The GPU path waits for the vertical blank on every present; the frame timers cap the rate
  // at 60 frames a second on either path.
  if (!shown_) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    shown_ = true;
  }
  const Placement p = PicturePlacement();
  const MenuBar::Foot foot{p.x, p.y + p.h};
  const bool bar_laid_out = menu_bar_->NeedsLayout(menu_, p.bar, p.scale, note_, foot);
  if (bar_laid_out) menu_bar_->Layout(menu_, p.bar, p.scale, note_, foot);
  presenter_->Present(*back.Sdl(), {p.x, p.y, p.w, p.h}, *menu_bar_, bar_laid_out);
  // The frame is on the screen: SDL has waited for the display to take it. Nothing else is
  // measured, so nothing else runs, not even the closing.
  if (exit_after_first_frame_) std::_Exit(0);
}

void SdlHost::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlHost::ShowMessage(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
}

bool SdlHost::OpenDocument(const std::string& file) {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__) && !defined(__APPLE__)
  // The desktop opens documents through xdg-open; SDL starts it without waiting, so a missing
  // one is found out here.
  const char* const path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  bool found = false;
  for (std::string folder; !found && std::getline(folders, folder, ':');)
    found = !folder.empty() && access((folder + "/xdg-open").c_str(), X_OK) == 0;
  if (!found) return false;
#endif
  return SDL_OpenURL(FileUrl(file).c_str()) == 0;
}

bool SdlHost::KeyDown(int key) {
  // Keys are read by their place on the keyboard, so W A S D sit where they should on any layout.
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (const SDL_Scancode code : ScancodesOfVirtualKey(key))
    if (code != SDL_SCANCODE_UNKNOWN && code < count && state[code]) return true;
  return false;
}

JoystickReading SdlHost::Joystick(int id) { return joystick_->Read(id); }

}  // namespace trompezula
