/*
 * Two timers on the host's millisecond clock, each registered with the application while it exists
 * so the message loop can poll it. TTimer fires Interval milliseconds after it is enabled or after
 * its last firing. TDXTimer keeps an exact frame cadence in microseconds, fires up to a quarter
 * frame early, and starts a fresh cadence after a stall.
 */
#include "platform/timers.h"


#include "platform/application.h"

namespace trompezula {

TTimer::TTimer() { Application.Register(*this); }
TTimer::~TTimer() { Application.Unregister(*this); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled && !enabled_ && Application.HasHost()) started_ = Application.GetHost().Ticks();
  enabled_ = enabled;
}

bool TTimer::Poll(std::uint64_t now) {
  if (!enabled_ || now - started_ < Interval) return false;
  started_ = now;
  if (OnTimer) OnTimer();
  return true;
}

std::uint32_t TTimer::MillisecondsToDue(std::uint64_t now) const {
  const std::uint64_t due = started_ + Interval;
  return due > now ? static_cast<std::uint32_t>(due - now) : 0;
}

TDXTimer::TDXTimer() { Application.Register(*this); }
TDXTimer::~TDXTimer() { Application.Unregister(*this); }

void TDXTimer::SetEnabled(bool enabled) {
  if (enabled && !enabled_ && Application.HasHost()) {
    // Enabled at 1000 ms, the first frame is due at 1,016,666 µs, so with the earliness a poll at
    // 1013 ms already runs it.
    next_due_micros_ = Application.GetHost().Ticks() * 1000 + kShortestFrameMicros;
  }
  enabled_ = enabled;
}

bool TDXTimer::Due(std::uint64_t now, bool window_active) const {
  return enabled_ && (window_active || !ActiveOnly) && now * 1000 + kEarlinessMicros >= next_due_micros_;
}

bool TDXTimer::Poll(std::uint64_t now, bool window_active) {
  if (!Due(now, window_active)) return false;
  const std::uint64_t now_micros = now * 1000;
  // Keep an exact cadence while on time; after a stall (an inactive window, a slow frame)
  // start a fresh cadence from now instead of running the missed frames.
  next_due_micros_ += kShortestFrameMicros;
  // Example: due at 1,033,332 µs but polled at 1100 ms; adding a frame gives 1,049,998, which is
  // still past, so the next frame is due at 1,116,666.
  if (next_due_micros_ <= now_micros) next_due_micros_ = now_micros + kShortestFrameMicros;
  if (OnTimer) OnTimer();
  return true;
}

std::uint32_t TDXTimer::MillisecondsToDue(std::uint64_t now) const {
  const std::uint64_t now_micros = now * 1000;
  if (next_due_micros_ <= now_micros) return 0;
  // Rounds up, so a wait of this length never wakes early: 20,332 µs left gives 21.
  return static_cast<std::uint32_t>((next_due_micros_ - now_micros + 999) / 1000);
}

}  // namespace trompezula
