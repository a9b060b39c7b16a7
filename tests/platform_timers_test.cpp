// Frame timers and the attract timer on a manual clock.
#include <gtest/gtest.h>

#include "support/test_host.h"
#include "timers.h"

namespace {

using FrameTimerTest = HostTest;

TEST_F(FrameTimerTest, RunsNoMoreThanSixtyFramesASecond) {
  TDXTimer timer;
  timer.Interval = 1;
  int frames = 0;
  timer.OnTimer = [&](std::uint32_t) { ++frames; };
  timer.SetEnabled(true);
  for (host.now = 0; host.now <= 1000; ++host.now) timer.Poll(host.now, true);
  EXPECT_EQ(frames, 60);
}

TEST_F(FrameTimerTest, LongerIntervalWins) {
  TDXTimer timer;
  timer.Interval = 100;
  int frames = 0;
  timer.OnTimer = [&](std::uint32_t) { ++frames; };
  timer.SetEnabled(true);
  for (host.now = 0; host.now <= 1000; ++host.now) timer.Poll(host.now, true);
  EXPECT_EQ(frames, 10);
}

TEST_F(FrameTimerTest, InactiveWindowRunsNoFrameAndNothingIsCaughtUp) {
  TDXTimer timer;
  timer.Interval = 1;
  int frames = 0;
  timer.OnTimer = [&](std::uint32_t) { ++frames; };
  timer.SetEnabled(true);
  for (host.now = 0; host.now <= 5000; ++host.now) timer.Poll(host.now, false);
  EXPECT_EQ(frames, 0);
  // Activated again: one frame now, then the normal cadence, not the 300 missed frames.
  EXPECT_TRUE(timer.Poll(host.now, true));
  EXPECT_FALSE(timer.Poll(host.now, true));
  const std::uint64_t back = host.now;
  for (; host.now <= back + 1000; ++host.now) timer.Poll(host.now, true);
  EXPECT_EQ(frames, 61);
}

TEST_F(FrameTimerTest, ActiveOnlyFalseRunsWhileInactive) {
  TDXTimer timer;
  timer.Interval = 1;
  timer.ActiveOnly = false;
  int frames = 0;
  timer.OnTimer = [&](std::uint32_t) { ++frames; };
  timer.SetEnabled(true);
  host.now = 17;
  EXPECT_TRUE(timer.Poll(host.now, false));
  EXPECT_EQ(frames, 1);
}

TEST_F(FrameTimerTest, DisabledTimerNeverRuns) {
  TDXTimer timer;
  timer.Interval = 1;
  timer.OnTimer = [](std::uint32_t) { FAIL(); };
  for (host.now = 0; host.now <= 100; ++host.now) EXPECT_FALSE(timer.Poll(host.now, true));
}

TEST_F(FrameTimerTest, ApplicationLoopRunsOneFramePerPassAfterEvents) {
  TDXTimer first;
  TDXTimer second;
  int runs = 0;
  for (TDXTimer* t : {&first, &second}) {
    t->Interval = 1;
    t->OnTimer = [&](std::uint32_t) { ++runs; };
    t->SetEnabled(true);
  }
  host.now = 20;
  Application.ProcessMessages();
  EXPECT_EQ(runs, 1);
}

using AttractTimerTest = HostTest;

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
