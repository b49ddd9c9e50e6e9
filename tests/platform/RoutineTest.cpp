#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

// A component whose routines write what they do into a shared journal.
class Journal : public Component {
 public:
  std::vector<std::string>* out = nullptr;

  Routine WaitThenMark(double _seconds, std::string _mark) {
    out->push_back("begin");
    co_await WaitSeconds{_seconds};
    out->push_back(_mark);
  }
  Routine FrameLoop(int _frames) {
    for (int i = 0; i < _frames; ++i) {
      out->push_back("frame " + std::to_string(Time::FrameCount()));
      co_await NextFrame{};
    }
  }
  Routine EndOfFrameMark() {
    co_await EndOfFrame{};
    out->push_back("end of frame " + std::to_string(Time::FrameCount()));
  }
  Routine HideThenMark() {
    GetNode()->SetActive(false);
    co_await NextFrame{};
    out->push_back("after hiding");
  }
  Routine UnscaledTimer(double* _elapsed) {
    for (;;) {
      *_elapsed += Time::UnscaledDeltaTime();
      co_await NextFrame{};
    }
  }

 protected:
  void Update() override {
    if (out != nullptr && logUpdates) out->push_back("update " + std::to_string(Time::FrameCount()));
  }

 public:
  bool logUpdates = false;
};

class RoutineTest : public SceneTest {
 protected:
  std::vector<std::string> journal;
  Journal* MakeJournal() {
    Journal* j = Make<Journal>("Journal");
    j->out = &journal;
    return j;
  }
  // Frames until the journal shows _mark, or −1 after _limit frames.
  int FramesUntil(const std::string& _mark, int _limit = 1000) {
    for (int i = 1; i <= _limit; ++i) {
      app.Step();
      for (const auto& line : journal) {
        if (line == _mark) return i;
      }
    }
    return -1;
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
  Journal* j = MakeJournal();
  j->StartRoutine(j->WaitThenMark(1.0, "done"));
  EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
}

struct ScaleCase {
  float scale;
  int frames;  // −1: never within the limit
};

class RoutineScaleTest : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineScaleTest, OneSecondWaitFollowsTheTimeScale) {
  Journal* j = MakeJournal();
  Time::SetScale(GetParam().scale);
  j->StartRoutine(j->WaitThenMark(1.0, "done"));
  EXPECT_EQ(FramesUntil("done", 600), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 60}, ScaleCase{0.5f, 120}, ScaleCase{0.0f, -1}),
                         [](const auto& _info) { return "scale_" + std::to_string(static_cast<int>(_info.param.scale * 100)); });

TEST_F(RoutineTest, WaitResumesWhenTheScaleComesBack) {
  Journal* j = MakeJournal();
  j->StartRoutine(j->WaitThenMark(1.0, "done"));
  app.Step(30);
  Time::SetScale(0.0f);
  app.Step(500);
  EXPECT_EQ(journal.size(), 1u);
  Time::SetScale(1.0f);
  EXPECT_EQ(FramesUntil("done"), 30);
}

TEST_F(RoutineTest, UnscaledStepKeepsRunningAtScaleZero) {
  Journal* j = MakeJournal();
  double elapsed = 0.0;
  Time::SetScale(0.0f);
  j->StartRoutine(j->UnscaledTimer(&elapsed));
  app.Step(60);
  EXPECT_NEAR(elapsed, 1.0, 1e-5);
  EXPECT_DOUBLE_EQ(Time::Now(), 0.0);
  EXPECT_NEAR(Time::UnscaledNow(), 1.0, 1e-9);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
}

TEST_F(RoutineTest, ZeroSecondWaitStillWaitsForTheNextFrame) {
  Journal* j = MakeJournal();
  j->StartRoutine(j->WaitThenMark(0.0, "done"));
  EXPECT_EQ(FramesUntil("done"), 1);
}

TEST_F(RoutineTest, DelayedInvocationRunsOnceAfterScaledSeconds) {
  Journal* j = MakeJournal();
  int calls = 0;
  j->Invoke([&calls] { ++calls; }, 0.5f);
  EXPECT_TRUE(j->IsInvoking());
  app.Step(29);
  EXPECT_EQ(calls, 0);
  app.Step(1);
  EXPECT_EQ(calls, 1);
  app.Step(100);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(j->IsInvoking());

  j->Invoke([&calls] { ++calls; }, 0.5f);
  j->CancelInvoke();
  app.Step(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, FrameOrderIsUpdateThenRoutinesThenEndOfFrame) {
  Journal* j = MakeJournal();
  j->logUpdates = true;
  app.Step();  // Start runs; the journal's first update is frame 1
  journal.clear();
  j->StartRoutine(j->EndOfFrameMark());  // between frames: resumes at the end of frame 2
  j->StartRoutine(j->FrameLoop(2));      // first step now, then after frame 2's updates
  app.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"frame 1", "update 2", "frame 2", "end of frame 2"}));
}

TEST_F(RoutineTest, RoutineEndsWithItsOwnerAndWithItsNodesActivity) {
  Journal* a = MakeJournal();
  Journal* b = MakeJournal();
  Journal* c = MakeJournal();
  a->StartRoutine(a->FrameLoop(100));
  b->StartRoutine(b->FrameLoop(100));
  c->StartRoutine(c->FrameLoop(100));
  app.Step(2);
  const size_t before = journal.size();
  a->GetNode()->Destroy();
  b->GetNode()->SetActive(false);
  Scene::Destroy(c);  // destroyed and switched off: the switch-off ends it at once
  c->GetNode()->SetActive(false);
  app.Step();  // a's destruction is carried out at the end of this frame; it still runs once
  app.Step(5);
  EXPECT_EQ(journal.size(), before + 1);
  EXPECT_EQ(scene().GetScheduler().RoutineCount(), 0);
  // Starting a routine on an inactive node is refused with a warning.
  b->StartRoutine(b->FrameLoop(3));
  EXPECT_EQ(log().CountLevel(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, ARoutineAskedOfAnInactiveNodeRunsNothing) {
  Journal* j = MakeJournal();
  j->GetNode()->SetActive(false);
  const Routine refused = j->StartRoutine(j->FrameLoop(3));
  EXPECT_TRUE(journal.empty());  // not even its first step
  EXPECT_TRUE(refused.Done());
  EXPECT_EQ(log().Count("Routine couldn't be started because the node 'Journal' is inactive!"), 1);

  // Handed to an owner that runs, it starts there, first step included.
  Journal* host = MakeJournal();
  host->StartRoutine(j->FrameLoop(2));
  EXPECT_EQ(journal.size(), 1u);
  app.Step();
  EXPECT_EQ(journal.size(), 2u);

  // A first step that switches its own node off ends its routine; that is no refusal.
  j->GetNode()->SetActive(true);
  journal.clear();
  j->StartRoutine(j->HideThenMark());
  app.Step(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(log().CountLevel(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace df::test
