// @file headless_host.h
// The host without a window or sound card, for the simulator, the benchmarks and the tests:
// a manual clock, events queued by hand, sounds recorded by name, presents kept for reading.
#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace trompezula {

class RecordingSoundDevice final : public SoundDevice {
 public:
  bool Load(int id, std::string_view name, std::span<const std::uint8_t> wav, int max_playing) override;
  void Play(int id) override;
  int Playing(int) const override { return 0; }

  std::vector<std::string> played;  // names, in the order played

 private:
  std::vector<std::string> names_;
};

class HeadlessHost final : public Host {
 public:
  // Knobs a test or the simulator sets.
  std::uint64_t now = 0;
  bool active = true;
  bool menu_active = false;
  std::uint32_t time_of_day_ms = 0;
  bool full_screen_allowed = true;
  bool has_sound = true;
  bool can_open_documents = true;
  bool keep_presented = true;  // copy every presented picture into `screen`
  std::deque<HostEvent> events;
  std::bitset<256> keys;  // virtual-key codes held down
  JoystickReading joystick;         // the first joystick or gamepad
  JoystickReading second_joystick;  // the second

  // What the game did to the outside world.
  std::string caption;
  bool bordered = true;
  bool full_screen = false;
  bool cursor_visible = true;
  std::string note;
  TMainMenu* menu = nullptr;
  int presents = 0;
  std::vector<std::uint16_t> screen;  // the last presented picture, 640x480 RGB565
  std::vector<std::string> messages;
  std::vector<std::string> opened_documents;
  RecordingSoundDevice sound;

  std::uint64_t Ticks() override { return now; }
  std::uint32_t MillisecondsSinceMidnightUtc() override { return time_of_day_ms; }
  // Time passes at once: a wait with nothing queued moves the clock on by the whole timeout.
  bool NextEvent(HostEvent& event, std::uint32_t timeout_ms) override;
  bool WindowActive() override { return active; }
  bool MenuActive() override { return menu_active; }
  void SetCaption(const std::string& text) override { caption = text; }
  void SetBordered(bool value) override { bordered = value; }
  bool SetFullScreen(bool value) override;
  void SetMenu(TMainMenu* value) override { menu = value; }
  void Present(const TDirectDrawSurface& back) override;
  void SetCursorVisible(bool visible) override { cursor_visible = visible; }
  void SetNote(const std::string& text) override { note = text; }
  void ShowMessage(const std::string&, const std::string& text) override { messages.push_back(text); }
  bool OpenDocument(const std::string& file) override {
    opened_documents.push_back(file);
    return can_open_documents;
  }
  bool KeyDown(int key) override { return key >= 0 && key < 256 && keys.test(static_cast<std::size_t>(key)); }
  JoystickReading Joystick(int id) override {
    return id == 0 ? joystick : id == 1 ? second_joystick : JoystickReading{};
  }
  SoundDevice* Sound() override { return has_sound ? &sound : nullptr; }

  // The pixel at (x, y) of the last presented picture.
  std::uint16_t ScreenPixel(int x, int y) const;
};

}  // namespace trompezula
