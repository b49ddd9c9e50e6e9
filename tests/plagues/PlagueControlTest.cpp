// The plague controller: the stage's plague starts with the stage, and every behaviour is hidden
// at any stage's end — weather, tick handlers, routines and loops — whichever plague ran.

#include "PlagueFixture.h"
#include "plagues/FalseProphetFx.h"
#include "plagues/PlagueDarkness.h"
#include "plagues/PlagueFalseProphet.h"
#include "plagues/PlagueSodomNGomorrah.h"
#include "plagues/PlagueTheFlies.h"
#include "platform/render/ParticleEmitter.h"

namespace df::test {
namespace {

TEST_F(PlagueStageTest, EveryPlagueStartsWithItsStageAndEveryBehaviourHidesAtItsEnd) {
  stage.plagues.prophet->m_SpawnObstacleTicks = 1;
  for (int p = 0; p <= static_cast<int>(PlagueType::MAX); ++p) {
    const auto type = static_cast<PlagueType>(p);
    SCOPED_TRACE(EnumNames<PlagueType>::kNames[static_cast<size_t>(p)]);
    Play(MakeStage(type, {}));
    EXPECT_EQ(control()->RunningPlague(), type);
    EXPECT_EQ(stage.plagues.flies->m_Particles->IsPlaying(), type == PlagueType::TheFlies);
    EXPECT_EQ(stage.plagues.rain->m_Particles->IsPlaying(), type == PlagueType::BloodyRain);
    EXPECT_EQ(stage.plagues.meteors->m_Particles->IsPlaying(), type == PlagueType::SodomNGomorrah);
    EXPECT_EQ(stage.plagues.prophetFx->m_Shown, type == PlagueType::FalseProphet);
    Ticks(2);

    game()->EndGame(EndType::UserChoice);
    EXPECT_EQ(control()->RunningPlague(), PlagueType::MAX);
    EXPECT_FALSE(stage.plagues.flies->m_Particles->IsPlaying());
    EXPECT_FALSE(stage.plagues.rain->m_Particles->IsPlaying());
    EXPECT_FALSE(stage.plagues.meteors->m_Particles->IsPlaying());
    EXPECT_FALSE(stage.plagues.prophetFx->m_Shown);
    // Nothing runs on: no obstacle, no meteor, no hunt.
    const int meteors = Sounds("METEOR_IMPACT");
    const int obstacles = CountKind(MinionType::Obstacle);
    const int hunt = stage.plagues.darkness->m_TickCount;
    Ticks(3);
    EXPECT_EQ(Sounds("METEOR_IMPACT"), meteors);
    EXPECT_EQ(CountKind(MinionType::Obstacle), obstacles);
    EXPECT_EQ(stage.plagues.darkness->m_TickCount, hunt);
  }
}

TEST_F(PlagueStageTest, ThePlagueTicksBeforeTheStageRules) {
  // The prophet reads the stage's elapsed fraction on its tick: before the rules count the tick
  // it still sees the fraction of the tick before. The curve jumps from 0 to 5 over the first
  // tenth of the stage, so reading 0.1 on the first tick would put the second obstacle on tick 6.
  PlagueFalseProphet* prophet = stage.plagues.prophet;
  prophet->m_SpawnRatioCurve = AnimationCurve::Linear(0.0f, 0.0f, 0.1f, 5.0f);
  prophet->m_SpawnObstacleTicks = 1;
  StageData data = MakeStage(PlagueType::FalseProphet, {}, 10);
  Play(data);
  Tick();
  EXPECT_EQ(rules()->m_CurStageTicks, 1);
  EXPECT_EQ(CountKind(MinionType::Obstacle), 1);
  Tick();
  EXPECT_EQ(CountKind(MinionType::Obstacle), 2);
}

TEST_F(PlagueStageTest, APickUpReachesTheDarknessOnlyWhileItRuns) {
  Play(MakeStage(PlagueType::Darkness, {MinionType::Generic}));
  Arrive();
  Ticks(2);
  ASSERT_EQ(stage.plagues.darkness->m_State, PlagueDarkness::PlagueState::Killing);
  // Another stage set up without starting: the darkness behaviour is no longer running.
  control()->HidePlagues();
  stage.plagues.darkness->m_State = PlagueDarkness::PlagueState::Killing;
  rules()->BecameUnTargetable(0);
  EXPECT_EQ(stage.plagues.darkness->m_State, PlagueDarkness::PlagueState::Killing);
  control()->StartPlague(PlagueType::Darkness);
  rules()->BecameUnTargetable(0);
  EXPECT_EQ(stage.plagues.darkness->m_State, PlagueDarkness::PlagueState::Hide);
}

}  // namespace
}  // namespace df::test
