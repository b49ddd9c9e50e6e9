#include <gtest/gtest.h>

#include "platform/scene/Time.h"
#include "support/SceneTest.h"
#include "vocabulary/TickManager.h"

namespace df::test {
namespace {

class TickManagerTest : public SceneTest {
 protected:
  void SetUp() override {
    clock = Make<TickManager>("TickManager");
    TickManager::OnTick.Add([this] { ++ticks; });
  }
  TickManager* clock = nullptr;
  int ticks = 0;
};

TEST_F(TickManagerTest, TicksOncePerSecondFromTheFirstFrame) {
  EXPECT_EQ(TickManager::Instance(), clock);
  app.RunFor(1.0);
  EXPECT_EQ(ticks, 0);  // the loop starts on the first frame, one step after the clock
  app.Step();
  EXPECT_EQ(ticks, 1);
  app.RunFor(9.0);
  EXPECT_EQ(ticks, 10);
}

TEST_F(TickManagerTest, TimeScaleZeroFreezesAndThePauseFlagDrops) {
  app.RunFor(2.5);
  ASSERT_EQ(ticks, 2);
  Time::SetScale(0.0f);
  app.RunFor(10.0);
  EXPECT_EQ(ticks, 2);
  Time::SetScale(1.0f);
  app.RunFor(0.6);
  EXPECT_EQ(ticks, 3);  // the frozen wait resumes where it was

  clock->PauseTick(true);
  EXPECT_FALSE(clock->Running());
  app.RunFor(5.0);
  EXPECT_EQ(ticks, 3);  // dropped, not delayed
  clock->PauseTick(false);
  app.RunFor(1.0);
  EXPECT_EQ(ticks, 4);
}

TEST_F(TickManagerTest, ARestartLetsTheOldLoopRaiseOneMoreTick) {
  app.RunFor(1.5);
  ASSERT_EQ(ticks, 1);
  clock->StartTickCount();  // a new loop at 1.5 s; the old one still ticks at 2 s
  app.RunFor(0.6);
  EXPECT_EQ(ticks, 2);
  app.RunFor(0.5);
  EXPECT_EQ(ticks, 3);  // the new loop's first tick at 2.5 s
  app.RunFor(1.0);
  EXPECT_EQ(ticks, 4);  // and only the new loop from then on

  clock->StopTickCount();
  app.RunFor(5.0);
  EXPECT_EQ(ticks, 5);  // one last pending tick, then silence
}

TEST_F(TickManagerTest, DebugSwitchSilencesTicks) {
  clock->m_debugTickDisable = true;
  app.RunFor(3.0);
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace df::test
