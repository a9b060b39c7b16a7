// @file host.h
// The one seam through which the outside world reaches the components: clock, window,
// screen, sound device. The game runs unchanged on the SDL host, the headless host and in tests.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace trompezula {

class TDirectDrawSurface;
class TMainMenu;
class TMenuItem;

// Something that happened to the window, in the order it happened.
struct HostEvent {
  enum class Kind {
    KeyDown,       // a key went down (or repeated); `key` is its virtual-key code
    MouseMove,     // the mouse moved over the picture
    Repaint,       // the window needs its picture shown again
    CloseRequest,  // the close box, the system menu or the desktop asked to close
    MenuClick,     // `item` was chosen in the menu bar
    ActiveChanged,  // the window became, or stopped being, the one the user works in
  };
  Kind kind = Kind::Repaint;
  int key = 0;
  TMenuItem* item = nullptr;
};

// Where sounds go. A device prepares each wave once and plays it without waiting.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Prepares wave `id` from its WAV bytes; at most `max_playing` copies of it sound at once.
  virtual bool Load(int id, std::string_view name, std::span<const std::uint8_t> wav,
                    int max_playing) = 0;
  // Plays wave `id` from its start; when all its copies sound, the oldest is restarted.
  virtual void Play(int id) = 0;
  // How many copies of wave `id` are sounding now.
  virtual int Playing(int id) const = 0;
};

// A joystick as it stands now. Axes are raw readings, -32768..32767, 0 centred.
struct JoystickReading {
  bool attached = false;
  int x = 0;
  int y = 0;
  std::uint32_t buttons = 0;  // bit k-1: button k down
  bool hat_up = false, hat_down = false, hat_left = false, hat_right = false;
};

class Host {
 public:
  virtual ~Host() = default;

  // Time: milliseconds since an arbitrary start, and the wall clock.
  virtual std::uint64_t Ticks() = 0;
  virtual std::uint32_t MillisecondsSinceMidnightUtc() = 0;

  // Waits up to `timeout_ms` for the next window event; false when none came.
  virtual bool NextEvent(HostEvent& event, std::uint32_t timeout_ms) = 0;
  // Whether the main window is the one the user is working in.
  virtual bool WindowActive() = 0;
  // Whether a menu of the window holds the keyboard (an entry of its bar lit, or a menu down):
  // the window's frames wait meanwhile, as they wait for a desktop menu's own loop.
  virtual bool MenuActive() = 0;

  // The main window.
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetBordered(bool bordered) = 0;
  // Full screen or windowed; false when the desktop refused (the window then stays windowed).
  virtual bool SetFullScreen(bool full_screen) = 0;
  virtual void SetMenu(TMainMenu* menu) = 0;
  // Shows the back surface after the vertical blank, with the menu bar over it.
  virtual void Present(const TDirectDrawSurface& back) = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  // One line of text shown over the foot of the picture from the next present on; empty for none.
  virtual void SetNote(const std::string& note) = 0;
  virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
  // Whether the desktop took the document; false when it has no program to open it with.
  virtual bool OpenDocument(const std::string& file) = 0;

  // Input, as it stands at this moment: whether the key of virtual-key code `key` is down (read
  // by its position on the keyboard), and the joystick with index `id`.
  virtual bool KeyDown(int key) = 0;
  virtual JoystickReading Joystick(int id) = 0;

  // The sound device, or nullptr when none could be opened (the game then runs silent).
  virtual SoundDevice* Sound() = 0;
};

}  // namespace trompezula
