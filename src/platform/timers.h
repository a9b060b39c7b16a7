// @file timers.h
// TTimer (the form library's millisecond timer) and TDXTimer (the frame timer), both on the
// host's clock and run by the application's message loop.
#pragma once

#include <cstdint>
#include <functional>

namespace trompezula {

class TTimer {
 public:
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  std::uint32_t Interval = 1000;
  std::function<void()> OnTimer;

  bool Enabled() const { return enabled_; }
  // Enabling starts a new count of Interval milliseconds.
  void SetEnabled(bool enabled);

  // Runs OnTimer when Interval has passed since the count started; the count then starts anew.
  bool Poll(std::uint64_t now);
  std::uint32_t MillisecondsToDue(std::uint64_t now) const;

 private:
  bool enabled_ = false;
  std::uint64_t started_ = 0;
};

// The frame timer: a frame is due a sixtieth of a second after the previous one, so the game
// runs at the same speed on every monitor. While
// ActiveOnly holds and the window is not active no frame runs; when it is active again frames
// resume without catching up.
class TDXTimer {
 public:
  TDXTimer();
  ~TDXTimer();
  TDXTimer(const TDXTimer&) = delete;
  TDXTimer& operator=(const TDXTimer&) = delete;

  static constexpr std::uint64_t kShortestFrameMicros = 1'000'000 / 60;
  // A frame may run up to a quarter of a frame early. A display refreshing sixty times a second
  // calls back a little earlier or later each time; a frame that then waited for the next
  // refresh would be lost. The cadence stays exact, so the rate stays sixty a second.
  static constexpr std::uint64_t kEarlinessMicros = kShortestFrameMicros / 4;

  bool ActiveOnly = true;
  std::function<void()> OnTimer;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  bool Due(std::uint64_t now, bool window_active) const;
  // Runs one frame if it is due; true when it ran.
  bool Poll(std::uint64_t now, bool window_active);
  std::uint32_t MillisecondsToDue(std::uint64_t now) const;

 private:
  bool enabled_ = false;
  std::uint64_t next_due_micros_ = 0;
};

}  // namespace trompezula
