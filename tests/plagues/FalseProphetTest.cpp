// The false prophet: its schedule of obstacles, the full altar, and its stop sequence, which
// plays only at the end of a stage in which it stood.

#include "PlagueFixture.h"
#include "plagues/FalseProphetFx.h"
#include "plagues/PlagueFalseProphet.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"

namespace df::test {
namespace {

class FalseProphetTest : public PlagueStageTest {
 protected:
  PlagueFalseProphet* prophet() { return stage.plagues.prophet; }
  FalseProphetFx* fx() { return stage.plagues.prophetFx; }

  /// The ticks (counted from the start) on which an obstacle walked in, over _ticks ticks.
  std::vector<int> ObstacleTicks(int _ticks) {
    std::vector<int> at;
    for (int t = 1; t <= _ticks; ++t) {
      const int before = CountKind(MinionType::Obstacle);
      Tick();
      if (CountKind(MinionType::Obstacle) > before) at.push_back(t);
    }
    return at;
  }
};

TEST_F(FalseProphetTest, PlantsAnObstacleEveryIntervalScaledByTheCurve) {
  struct Case {
    float factor;
    int base;
    int minTicks;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {1.0f, 3, 1, {3, 6}},
      {0.5f, 5, 1, {2, 4}},      // 2.5 rounds to the even 2
      {0.5f, 7, 1, {4, 8}},      // 3.5 rounds to the even 4
      {0.0f, 5, 1, {1, 2, 3}},   // a first interval of 0 plants on the first tick, then every tick
      {0.2f, 5, 2, {1, 3}},      // only later intervals are raised to the minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "factor " << c.factor << " base " << c.base << " min " << c.minTicks);
    prophet()->m_SpawnRatioCurve = AnimationCurve::Constant(c.factor);
    prophet()->m_SpawnObstacleTicks = c.base;
    prophet()->m_MinTicks = c.minTicks;
    Play(MakeStage(PlagueType::FalseProphet, {}));
    EXPECT_EQ(ObstacleTicks(c.expected.back()), c.expected);
    game()->EndGame(EndType::UserChoice);
  }
}

TEST_F(FalseProphetTest, AFullAltarGetsNoObstacleButTheNextIntervalRunsOn) {
  prophet()->m_SpawnRatioCurve = AnimationCurve::Constant(1.0f);
  prophet()->m_SpawnObstacleTicks = 3;
  Play(MakeStage(PlagueType::FalseProphet, std::vector<MinionType>(5, MinionType::Generic)));
  Arrive();
  ASSERT_EQ(audience()->SlotsAvailable(), 0);
  // Due on every third tick since the start; the next one finds every slot taken.
  Ticks(3 - ticks->Count() % 3);
  ASSERT_EQ(ticks->Count() % 3, 0);
  EXPECT_EQ(CountKind(MinionType::Obstacle), 0);
  audience()->KillAMinion(2);
  Ticks(2);
  EXPECT_EQ(CountKind(MinionType::Obstacle), 0);
  Tick();
  EXPECT_EQ(CountKind(MinionType::Obstacle), 1);
  EXPECT_EQ(Slot(2)->m_Type, MinionType::Obstacle);
}

TEST_F(FalseProphetTest, StandsForTheStageAndBlowsUpAtItsEnd) {
  Play(MakeStage(PlagueType::FalseProphet, {}));
  EXPECT_EQ(fx()->m_Image->m_CurAnimID, 0);
  EXPECT_EQ(log().Count("Playing Loop SFX: FALSE_PROPHET"), 1);
  app.RunFor(1.0);
  EXPECT_EQ(fx()->m_Image->m_Renderer->m_Color.a, 1.0f);

  game()->EndGame(EndType::UserChoice);
  EXPECT_EQ(Sounds("ROBOT_EXPLOSION"), 0);
  app.RunFor(0.11);
  EXPECT_EQ(Sounds("ROBOT_EXPLOSION"), 1);
  EXPECT_TRUE(fx()->m_DestructionParticles->IsAlive());
  EXPECT_EQ(fx()->m_Holder->m_CurAnimID, 0);
  app.RunFor(0.1);
  EXPECT_EQ(fx()->m_Holder->m_CurAnimID, 2);
  EXPECT_EQ(fx()->m_Image->m_CurAnimID, 1);
  EXPECT_EQ(fx()->m_Rays->m_CurAnimID, 1);
  // No more obstacles once it is gone.
  const int obstacles = CountKind(MinionType::Obstacle);
  Ticks(6);
  EXPECT_EQ(CountKind(MinionType::Obstacle), obstacles);
}

TEST_F(FalseProphetTest, AStageWithoutTheProphetEndsSilent) {
  Play(MakeStage(PlagueType::TheFlies, {}));
  game()->EndGame(EndType::UserChoice);
  Play(MakeStage(PlagueType::MAX, {}));
  game()->EndGame(EndType::UserChoice);
  app.RunFor(1.0);
  EXPECT_EQ(Sounds("ROBOT_EXPLOSION"), 0);
  EXPECT_FALSE(fx()->m_DestructionParticles->IsAlive());
  EXPECT_EQ(fx()->m_Image->m_Renderer->m_Color.a, 0.0f);  // never shown

  // A retry that starts the prophet again at once cancels the old stop sequence.
  Play(MakeStage(PlagueType::FalseProphet, {}));
  game()->EndGame(EndType::UserChoice);
  Play(MakeStage(PlagueType::FalseProphet, {}));
  app.RunFor(0.5);
  EXPECT_EQ(Sounds("ROBOT_EXPLOSION"), 0);
  EXPECT_EQ(fx()->m_Image->m_CurAnimID, 0);
}

}  // namespace
}  // namespace df::test
