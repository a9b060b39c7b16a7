// @file sdl_host.h
// The host of the real game: an SDL window that can be resized, the picture in it scaled by
// whole factors under the menu bar drawn by Dear ImGui, SDL_mixer for sound, SDL's clock.
#pragma once

#include <deque>
#include <memory>

#include "platform/host.h"

struct SDL_Window;
union SDL_Event;

namespace trompezula {

class MenuBar;
class SdlJoystick;
class WindowPresenter;

class SdlHost final : public Host {
 public:
  // Opens the video system (and, if it can, the sound device); throws when there is no video.
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  std::uint64_t Ticks() override;
  std::uint32_t MillisecondsSinceMidnightUtc() override;
  bool NextEvent(HostEvent& event, std::uint32_t timeout_ms) override;
  bool WindowActive() override { return active_; }
  bool MenuActive() override;
  void SetCaption(const std::string& caption) override;
  void SetBordered(bool bordered) override;
  bool SetFullScreen(bool full_screen) override;
  void SetMenu(TMainMenu* menu) override { menu_ = menu; }
  void Present(const TDirectDrawSurface& back) override;
  void SetCursorVisible(bool visible) override;
  void SetNote(const std::string& note) override { note_ = note; }
  void ShowMessage(const std::string& title, const std::string& text) override;
  bool OpenDocument(const std::string& file) override;
  bool KeyDown(int key) override;
  JoystickReading Joystick(int id) override;
  SoundDevice* Sound() override { return sound_.get(); }

 private:
  bool Translate(const SDL_Event& sdl, HostEvent& event);
  struct Placement {
    int x, y, w, h;
    int scale;
    bool bar;  // the menu bar shown above the picture
  };
  Placement PicturePlacement() const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowPresenter> presenter_;
  std::unique_ptr<MenuBar> menu_bar_;
  std::unique_ptr<SoundDevice> sound_;
  std::unique_ptr<SdlJoystick> joystick_;
  TMainMenu* menu_ = nullptr;
  std::string note_;
  std::deque<HostEvent> pending_;
  bool active_ = false;
  bool full_screen_ = false;
  bool shown_ = false;
  bool exit_after_first_frame_ = false;
  int windowed_width_ = 0, windowed_height_ = 0;  // the window's size before full screen
};

}  // namespace trompezula
