// @file application.h
// The application object: its title, its host and the message loop that runs events first and
// the enabled frame timer in idle time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host.h"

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

  void Register(TTimer& timer);
  void Unregister(TTimer& timer);
  void Register(TDXTimer& timer);
  void Unregister(TDXTimer& timer);

 private:
  void Dispatch(const HostEvent& event);
  bool RunDueTimers();
  std::uint32_t MillisecondsToNextDue();
  bool AnyFrameTimerEnabled() const;

  Host* host_ = nullptr;
  TForm* main_form_ = nullptr;
  bool terminated_ = false;
  std::vector<TTimer*> timers_;
  std::vector<TDXTimer*> frame_timers_;
};

// The one application object of the program.
extern TApplication Application;
