/*
 * Checks a timer widget to the exact frame: its fill, its one tick per second, its finish callback
 * and when its graphics are visible. SetUp builds the widget beside a TickManager and a
 * GameManager and subscribes a counter, which adds up the ticks over successive runs within a
 * test. The tests then start the timer and step the app. The frame of the StartTimer call already
 * counts as 1/60 s, so an undisturbed run of n seconds ends 60n − 1 steps later.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "core/GameManager.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Time.h"
#include "presentation/Timer.h"
#include "vocabulary/TickManager.h"

namespace df::test {
namespace {

// A timer widget (filler, one decoration, one label) in a scene with the tick clock and the game
// manager, whose stage run number is 7.
class TimerTest : public PresentationTest {
 protected:
  void SetUp() override {
    clock = Make<TickManager>("TickManager");
    manager = Make<GameManager>("GameManager");
    manager->m_SessionID = 7;
    Node* n = MakeUI("Timer");
    filler = n->AddComponent<Image>();
    filler->m_Type = ImageType::Filled;
    ring = MakeUI("Ring", n)->AddComponent<Image>();
    label = MakeUI("Label", n)->AddComponent<Text>();
    timer = n->AddComponent<Timer>();
    timer->m_Filler = filler;
    timer->m_Visuals = {ring};
    timer->m_Texts = {label};
    // With both flags on, the widget is hidden before its first start and again after a finish.
    timer->m_HideOnAwake = true;
    timer->m_HideWhenFinished = true;
    timer->OnTick().Add([this] { ++ticks; }, nullptr);
    app.Step();
  }
  // Visible and Hidden each want filler, ring and label to agree, so a half-hidden widget fails
  // both.
  bool Visible() const { return filler->IsEnabled() && ring->IsEnabled() && label->IsEnabled(); }
  bool Hidden() const { return !filler->IsEnabled() && !ring->IsEnabled() && !label->IsEnabled(); }

  TickManager* clock = nullptr;
  GameManager* manager = nullptr;
  Image* filler = nullptr;
  Image* ring = nullptr;
  Text* label = nullptr;
  Timer* timer = nullptr;
  int ticks = 0;
};

TEST_F(TimerTest, TicksEverySecondAndFinishesWithTheRunNumberOfItsStart) {
  EXPECT_TRUE(Hidden());
  std::vector<uint8_t> finished;
  // The callback holds a reference to a local variable, so the timer must not finish once the test
  // body has returned.
  timer->OnFinishCallback().Add([&](uint8_t _id) { finished.push_back(_id); }, nullptr);

  timer->StartTimer(3.0f, true);
  EXPECT_TRUE(Visible());
  EXPECT_NEAR(filler->m_FillAmount, 1.0f / 180.0f, 1e-6f);  // the starting frame already counts
  manager->m_SessionID = 8;                                  // a later stage set-up
  EXPECT_EQ(FramesUntil([&] { return ticks == 1; }), 59);
  EXPECT_NEAR(filler->m_FillAmount, 1.0f / 3.0f, 1e-5f);
  EXPECT_EQ(FramesUntil([&] { return ticks == 2; }), 60);
  EXPECT_EQ(FramesUntil([&] { return ticks == 3; }), 60);
  EXPECT_EQ(finished, std::vector<uint8_t>{7});  // in the frame of the third tick
  EXPECT_EQ(filler->m_FillAmount, 1.0f);
  EXPECT_TRUE(Hidden());
  app.RunFor(2.0);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(TimerTest, TickClockPauseAndTimeScaleZeroDelayTheFinish) {
  int finished = 0;
  timer->OnFinishCallback().Add([&](uint8_t) { ++finished; }, nullptr);
  timer->StartTimer(2.0f, false);
  // With false the fill falls from 1 to 0; the starting frame has already taken 1/120 of the 2 s
  // goal.
  EXPECT_NEAR(filler->m_FillAmount, 1.0f - 1.0f / 120.0f, 1e-6f);
  app.RunFor(1.0);
  const float fill = filler->m_FillAmount;
  clock->PauseTick(true);
  app.RunFor(5.0);
  EXPECT_EQ(filler->m_FillAmount, fill);
  clock->PauseTick(false);
  Time::SetScale(0.0f);
  app.RunFor(1.0);
  EXPECT_EQ(filler->m_FillAmount, fill);
  Time::SetScale(1.0f);
  // 1 + 60 + 59 = 120 frames make up the 2 s goal, so neither the 5 s clock pause nor the 1 s at
  // scale 0 counted.
  EXPECT_EQ(FramesUntil([&] { return finished > 0; }), 59);
  EXPECT_EQ(filler->m_FillAmount, 0.0f);
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, StopLeavesThePartlyFilledTimerAndARestartBeginsAtZero) {
  int finished = 0;
  timer->OnFinishCallback().Add([&](uint8_t) { ++finished; }, nullptr);
  timer->StartTimer(3.0f, true);
  app.RunFor(1.5);
  timer->Stop(false);
  const float fill = filler->m_FillAmount;
  app.RunFor(3.0);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(filler->m_FillAmount, fill);
  EXPECT_EQ(finished, 0);
  // 91 frames have counted, about 1.52 s, hence one tick.
  EXPECT_EQ(ticks, 1);

  timer->StartTimer(2.0f, true);
  EXPECT_NEAR(filler->m_FillAmount, 1.0f / 120.0f, 1e-6f);
  app.RunFor(0.5);
  timer->StartTimer(1.0f, true);  // supersedes at once, without a finish for the old run
  app.RunFor(1.5);
  EXPECT_EQ(finished, 1);
  // One tick comes from the 3 s run, none from the run replaced after about 0.52 s, and one from
  // the 1 s run.
  EXPECT_EQ(ticks, 2);  // the subscriber stayed across runs

  timer->Stop(true);
  EXPECT_TRUE(Hidden());
}

TEST_F(TimerTest, GoalOfZeroOrLessOnlyLogsAndTheRunningRunGoesOn) {
  int finished = 0;
  timer->OnFinishCallback().Add([&](uint8_t) { ++finished; }, nullptr);
  timer->StartTimer(1.0f, true);
  app.RunFor(0.5);
  timer->StartTimer(0.0f, true);
  timer->StartTimer(-2.0f, false);
  app.RunFor(0.5);
  EXPECT_EQ(finished, 1);
  const LogLine line{LogLevel::Info, "Timer can have a goal time lower or equal than zero"};
  EXPECT_EQ(log().Lines(), (std::vector<LogLine>{line, line}));
}

TEST_F(TimerTest, LongFrameRaisesOneTickAndDropsTheTicksMissingAtTheGoal) {
  int finished = 0;
  timer->OnFinishCallback().Add([&](uint8_t) { ++finished; }, nullptr);
  timer->StartTimer(10.0f, true);
  app.SetStepSeconds(3.5);
  app.Step();
  // About 3.52 s have passed, so three ticks are due, but a frame raises just one of them.
  EXPECT_EQ(ticks, 1);
  app.SetStepSeconds(1.0 / 60.0);
  app.Step(2);
  EXPECT_EQ(ticks, 3);  // the missing ticks follow, one per frame

  app.SetStepSeconds(20.0);
  app.Step();
  EXPECT_EQ(finished, 1);
  // The 20 s step jumps past the goal: this frame raises the fourth tick and the finish, and ticks
  // five to ten never come.
  EXPECT_EQ(ticks, 4);
}

TEST_F(TimerTest, TickSubscriberThatStopsTheTimerInTheLastSecondGetsNoFinish) {
  int finished = 0;
  timer->OnFinishCallback().Add([&](uint8_t) { ++finished; }, nullptr);
  // Relies on the order of subscription: the counter from SetUp runs first, so the stopper sees 2
  // on the second tick. That tick falls in the frame that reaches the goal, and stopping there
  // holds back the finish.
  auto stopper = timer->OnTick().Add([this] { if (ticks == 2) timer->Stop(true); }, nullptr);
  timer->StartTimer(2.0f, true);
  app.RunFor(3.0);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(Hidden());
  // Remove answers true because Stop left the subscription in place.
  EXPECT_TRUE(timer->OnTick().Remove(stopper));
}

}  // namespace
}  // namespace df::test
