// @file application.h
// The application object: its title, its host and the message loop that runs events first and
// the enabled frame timer in idle time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace trompezula {

class TForm;
class TTimer;
class TDXTimer;

class TApplication {
 public:
  std::string Title;

  void Initialize(Host& host);
  Host& GetHost() const;
  bool HasHost() const { return host_ != nullptr; }

  void SetMainForm(TForm& form) { main_form_ = &form; }
  TForm* MainForm() const { return main_form_; }

  // Runs until the main window closes.
  void Run();
  // One pass of the loop: handles every waiting event, then runs what is due; waits at most
  // `max_wait_ms` when nothing is due.
  void ProcessMessages(std::uint32_t max_wait_ms = 0);
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Keeps the window alive while the game stands still for `ms` milliseconds: it repaints and
  // obeys a close request at once, runs no timer, and keeps keys and menu choices until the
  // end, when `then` runs first and they follow in the order they came.
  void Hold(std::uint32_t ms, std::function<void()> then);
  bool Holding() const { return hold_.has_value(); }

  // Raises (show) or lowers (hide) the cursor-display counter and returns the new count; the
  // cursor is visible while the count is 0 or more. The count starts at 0.
  int ShowCursor(bool show);
  // A modal box with the application's title, the text and an OK button.
  void ShowMessage(const std::string& text);
  // Asks the desktop to open `file` (relative to the working folder) with its default
  // application, without waiting; the outcome is not reported.
  bool OpenDocument(const std::string& file);

  void Register(TTimer& timer);
  void Unregister(TTimer& timer);
  void Register(TDXTimer& timer);
  void Unregister(TDXTimer& timer);

 private:
  struct HoldState {
    std::uint64_t until;
    std::function<void()> then;
    std::vector<HostEvent> kept;
  };

  void Dispatch(const HostEvent& event);
  void EndHold();
  bool RunDueTimers();
  bool FramesMayRun();
  std::uint32_t MillisecondsToNextDue();

  Host* host_ = nullptr;
  TForm* main_form_ = nullptr;
  bool terminated_ = false;
  std::optional<HoldState> hold_;
  int cursor_count_ = 0;
  std::vector<TTimer*> timers_;
  std::vector<TDXTimer*> frame_timers_;
};

// The one application object of the program.
extern TApplication Application;

}  // namespace trompezula
