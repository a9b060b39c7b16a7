// Frame timers and the attract timer on a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/timers.h"
#include "support/test_host.h"

namespace trompezula {
namespace {

using FrameTimerTest = HostTest;

// Polling every millisecond from 0 through 1000 gives exactly 60 frames, so frames never come
// faster than one per sixtieth of a second.
TEST_F(FrameTimerTest, RunsNoMoreThanSixtyFramesASecond) {
  TDXTimer timer;
  int frames = 0;
  timer.OnTimer = [&] { ++frames; };
  timer.SetEnabled(true);
  for (host.now = 0; host.now <= 1000; ++host.now) timer.Poll(host.now, true);
  EXPECT_EQ(frames, 60);
}

TEST_F(FrameTimerTest, ADisplayOfSixtyHertzThatCallsBackUnevenlyLosesNoFrame) {
  // The browser calls once a refresh, 0 to 2 ms late; the frames began on a late call.
  TDXTimer timer;
  int frames = 0;
  timer.OnTimer = [&] { ++frames; };
  // A linear congruential generator with a fixed seed makes the lateness the same on every run.
  // The shift and modulo give 0 to 1.999 ms.
  std::uint32_t random = 12345;
  const auto call_at = [&](int refresh) {
    random = random * 1103515245u + 12345u;
    const double lateness = refresh == 0 ? 1.9 : (random >> 16) % 2000 / 1000.0;
    // Refresh r is called at 1000 + r × 16.67 ms plus its lateness, truncated to whole
    // milliseconds; refresh 0 is 1001.9, which becomes 1001. All 180 polls must run a frame, even
    // when a call comes slightly less than a period after the last.
    return static_cast<std::uint64_t>(1000 + refresh * 1000.0 / 60 + lateness);
  };
  // The timer is enabled at the late first call, so its cadence counts from 1001 ms.
  host.now = call_at(0);
  timer.SetEnabled(true);
  for (int refresh = 1; refresh <= 180; ++refresh) timer.Poll(call_at(refresh), true);
  EXPECT_EQ(frames, 180);
}

// For five seconds every poll reports the window inactive, so no frame runs.
TEST_F(FrameTimerTest, InactiveWindowRunsNoFrameAndNothingIsCaughtUp) {
  TDXTimer timer;
  int frames = 0;
  timer.OnTimer = [&] { ++frames; };
  timer.SetEnabled(true);
  for (host.now = 0; host.now <= 5000; ++host.now) timer.Poll(host.now, false);
  EXPECT_EQ(frames, 0);
  // Activated again: one frame now, then the normal cadence, not the 300 missed frames.
  EXPECT_TRUE(timer.Poll(host.now, true));
  // Poll returns whether a frame ran, and a second poll in the same millisecond does not run one.
  EXPECT_FALSE(timer.Poll(host.now, true));
  const std::uint64_t back = host.now;
  for (; host.now <= back + 1000; ++host.now) timer.Poll(host.now, true);
  // The following second adds 60 frames to the one run on return, so 61 in all.
  EXPECT_EQ(frames, 61);
}

// With ActiveOnly false, an inactive poll at 17 ms runs a frame at once.
TEST_F(FrameTimerTest, ActiveOnlyFalseRunsWhileInactive) {
  TDXTimer timer;
  timer.ActiveOnly = false;
  int frames = 0;
  timer.OnTimer = [&] { ++frames; };
  timer.SetEnabled(true);
  host.now = 17;
  EXPECT_TRUE(timer.Poll(host.now, false));
  EXPECT_EQ(frames, 1);
}

TEST_F(FrameTimerTest, ATimerThatRunsWhileInactiveKeepsItsCadenceInTheLoop) {
  // Online play serves the network in every frame, focused or not.
  TDXTimer timer;
  timer.ActiveOnly = false;
  int frames = 0;
  timer.OnTimer = [&] { ++frames; };
  timer.SetEnabled(true);
  // The loop relies on each ProcessMessages call moving host.now forward. The bound of 59 to 60
  // frames allows for where the last pass stops.
  host.active = false;
  while (host.now < 1000) Application.ProcessMessages(1000);
  EXPECT_GE(frames, 59);
  EXPECT_LE(frames, 60);
}

// The timer is never enabled, so Poll returns false every time and the failing OnTimer never runs.
TEST_F(FrameTimerTest, DisabledTimerNeverRuns) {
  TDXTimer timer;
  timer.OnTimer = [] { FAIL(); };
  for (host.now = 0; host.now <= 100; ++host.now) EXPECT_FALSE(timer.Poll(host.now, true));
}

// Both timers are due at 20 ms, yet one pass of the loop runs only one of them.
TEST_F(FrameTimerTest, ApplicationLoopRunsOneFramePerPassAfterEvents) {
  TDXTimer first;
  TDXTimer second;
  int runs = 0;
  for (TDXTimer* t : {&first, &second}) {
    t->OnTimer = [&] { ++runs; };
    t->SetEnabled(true);
  }
  host.now = 20;
  Application.ProcessMessages();
  EXPECT_EQ(runs, 1);
}

using HoldTest = HostTest;

// During a hold, repaints are handled at once. Keys wait and are delivered in arrival order after
// the hold's callback, and the frame timer waits until the hold ends.
TEST_F(HoldTest, TheWindowRepaintsAndClosesButKeysWaitAndNoTimerRuns) {
  TForm form;
  std::vector<std::string> seen;
  form.OnKeyDown = [&](int key) { seen.push_back("key " + std::to_string(key)); };
  form.OnPaint = [&] { seen.push_back("paint"); };
  Application.SetMainForm(form);
  TDXTimer frames;
  frames.OnTimer = [&] { seen.push_back("frame"); };
  frames.SetEnabled(true);
  Application.Hold(5000, [&] { seen.push_back("end"); });
  host.events = {{HostEvent::Kind::KeyDown, 80}, {HostEvent::Kind::Repaint}, {HostEvent::Kind::KeyDown, 27}};
  Application.ProcessMessages(1000);
  EXPECT_EQ(seen, std::vector<std::string>{"paint"});
  EXPECT_TRUE(Application.Holding());
  while (Application.Holding()) Application.ProcessMessages(1000);
  // The hold ends exactly at its 5000 ms, not one loop pass later.
  EXPECT_EQ(host.now, 5000u);
  EXPECT_EQ(seen, (std::vector<std::string>{"paint", "end", "key 80", "key 27"}));
  Application.ProcessMessages();
  EXPECT_EQ(seen.back(), "frame");
}

// A close request during a hold goes to OnCloseQuery. When that allows closing, the application
// terminates without running the hold's callback and without the clock moving on.
TEST_F(HoldTest, ACloseRequestEndsTheProgramAtOnce) {
  TForm form;
  bool asked = false;
  form.OnCloseQuery = [&](bool& can_close) {
    asked = true;
    can_close = true;
  };
  Application.SetMainForm(form);
  bool ended = false;
  Application.Hold(5000, [&] { ended = true; });
  host.now = 1000;
  host.events = {{HostEvent::Kind::CloseRequest}};
  Application.ProcessMessages(1000);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_FALSE(ended);
  EXPECT_EQ(host.now, 1000u);
}

using AttractTimerTest = HostTest;

// Polling every 100 ms, the first tick comes at 30000. Re-enabling at 40000 restarts the count, so
// the next tick is at 70000, not 60000.
TEST_F(AttractTimerTest, TicksEveryIntervalAndRestartsWhenReenabled) {
  TTimer timer;
  timer.Interval = 30000;
  std::vector<std::uint64_t> ticks;
  timer.OnTimer = [&] { ticks.push_back(host.now); };
  timer.SetEnabled(true);
  for (host.now = 0; host.now <= 75000; host.now += 100) {
    if (host.now == 40000) {  // disabling and enabling starts the count anew
      timer.SetEnabled(false);
      timer.SetEnabled(true);
    }
    timer.Poll(host.now);
  }
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{30000, 70000}));
}

}  // namespace
}  // namespace trompezula
