#include "platform/application.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "platform/form.h"
#include "platform/menu.h"
#include "platform/timers.h"

namespace trompezula {

TApplication Application;

void TApplication::Initialize(Host& host) {
  host_ = &host;
  terminated_ = false;
  hold_.reset();
  cursor_count_ = 0;
}

Host& TApplication::GetHost() const {
  assert(host_ && "the application needs a host before any component runs");
  return *host_;
}

void TApplication::Run() {
  while (!terminated_) ProcessMessages(std::numeric_limits<std::uint32_t>::max());
}

void TApplication::ProcessMessages(std::uint32_t max_wait_ms) {
  HostEvent event;
  while (!terminated_ && host_->NextEvent(event, 0)) Dispatch(event);
  if (terminated_) return;
  if (hold_) {
    const std::uint64_t now = host_->Ticks();
    if (now >= hold_->until) {
      EndHold();
    } else if (host_->NextEvent(event, static_cast<std::uint32_t>(std::min<std::uint64_t>(max_wait_ms, hold_->until - now)))) {
      Dispatch(event);
    }
    return;
  }
  if (RunDueTimers()) return;
  // Nothing due: sleep until the next timer, or an event, whichever comes first. With no frame
  // timer enabled this is where the title screen spends its time.
  const std::uint32_t wait = std::min(max_wait_ms, MillisecondsToNextDue());
  if (wait > 0 && host_->NextEvent(event, wait)) Dispatch(event);
}

void TApplication::Hold(std::uint32_t ms, std::function<void()> then) {
  hold_ = HoldState{host_->Ticks() + ms, std::move(then), {}};
}

void TApplication::EndHold() {
  HoldState ended = std::move(*hold_);
  hold_.reset();
  if (ended.then) ended.then();
  for (const HostEvent& event : ended.kept) {
    if (terminated_) return;
    Dispatch(event);
  }
}

void TApplication::Dispatch(const HostEvent& event) {
  if (!main_form_) return;
  const bool repaint_or_close = event.kind == HostEvent::Kind::Repaint || event.kind == HostEvent::Kind::CloseRequest;
  if (hold_ && !repaint_or_close) {
    hold_->kept.push_back(event);
    return;
  }
  switch (event.kind) {
    case HostEvent::Kind::KeyDown:
      // Menu shortcut keys are taken by the menu before the window sees them.
      if (main_form_->Menu() && main_form_->Menu()->DispatchShortCut(event.key)) return;
      if (main_form_->OnKeyDown) main_form_->OnKeyDown(event.key);
      return;
    case HostEvent::Kind::MouseMove:
      if (main_form_->OnMouseMove) main_form_->OnMouseMove();
      return;
    case HostEvent::Kind::Repaint:
      if (main_form_->OnPaint) main_form_->OnPaint();
      return;
    case HostEvent::Kind::CloseRequest:
      main_form_->Close();
      return;
    case HostEvent::Kind::ActiveChanged:
      if (main_form_->OnActivate) main_form_->OnActivate();
      return;
    case HostEvent::Kind::MenuClick:
      if (event.item) event.item->Click();
      return;
  }
}

bool TApplication::RunDueTimers() {
  bool ran = false;
  const std::uint64_t now = host_->Ticks();
  // A timer's handler may enable or disable timers, so walk copies of the lists.
  for (TTimer* timer : std::vector<TTimer*>(timers_)) ran |= timer->Poll(now);
  const bool active = FramesMayRun();
  for (TDXTimer* timer : std::vector<TDXTimer*>(frame_timers_)) {
    if (timer->Poll(host_->Ticks(), active)) {
      ran = true;
      break;  // one frame per pass: events are handled between frames
    }
  }
  return ran;
}

// A frame timer that waits for the active window also waits while a menu holds it; the
// millisecond timers run on, as a desktop menu's loop lets them.
bool TApplication::FramesMayRun() { return host_->WindowActive() && !host_->MenuActive(); }

std::uint32_t TApplication::MillisecondsToNextDue() {
  std::uint32_t wait = std::numeric_limits<std::uint32_t>::max();
  const std::uint64_t now = host_->Ticks();
  for (const TTimer* timer : timers_)
    if (timer->Enabled()) wait = std::min(wait, timer->MillisecondsToDue(now));
  const bool active = FramesMayRun();
  bool waiting_for_activation = false;
  for (const TDXTimer* timer : frame_timers_) {
    if (!timer->Enabled()) continue;
    if (active || !timer->ActiveOnly)
      wait = std::min(wait, timer->MillisecondsToDue(now));
    else
      waiting_for_activation = true;
  }
  // A frame timer that waits for the window to be active again looks now and then, rather than
  // spinning; one that runs regardless (online play) keeps its own cadence.
  if (waiting_for_activation) wait = std::min<std::uint32_t>(wait, 50);
  return wait;
}

void TApplication::Register(TTimer& timer) { timers_.push_back(&timer); }
void TApplication::Unregister(TTimer& timer) { std::erase(timers_, &timer); }
void TApplication::Register(TDXTimer& timer) { frame_timers_.push_back(&timer); }
void TApplication::Unregister(TDXTimer& timer) { std::erase(frame_timers_, &timer); }

int TApplication::ShowCursor(bool show) {
  cursor_count_ += show ? 1 : -1;
  GetHost().SetCursorVisible(cursor_count_ >= 0);
  return cursor_count_;
}

void TApplication::ShowMessage(const std::string& text) { GetHost().ShowMessage(Title, text); }

bool TApplication::OpenDocument(const std::string& file) { return GetHost().OpenDocument(file); }

}  // namespace trompezula
