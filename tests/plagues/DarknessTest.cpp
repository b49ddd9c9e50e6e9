// The darkness: its choice among targetable minions, its approach tick by tick, its kill, its
// rest, and the pick-up that drives it back.

#include "PlagueFixture.h"
#include "plagues/DarknessFx.h"
#include "plagues/PlagueDarkness.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"

namespace df::test {
namespace {

using State = PlagueDarkness::PlagueState;

class DarknessTest : public PlagueStageTest {
 protected:
  PlagueDarkness* darkness() { return stage.plagues.darkness; }
  DarknessFx* fx() { return stage.plagues.darknessFx; }
  int HandAnim(int _i) { return fx()->m_Hands[static_cast<size_t>(_i)]->m_CurAnimID; }
};

TEST_F(DarknessTest, ClosesInOverFourTicksSwallowsThePreyThenRestsAndHuntsAgain) {
  Play(MakeStage(PlagueType::Darkness, {MinionType::Generic, MinionType::Generic}));
  Arrive();
  // Walking minions cannot be chosen: it is still looking.
  EXPECT_EQ(darkness()->m_State, State::Chasing);
  EXPECT_EQ(darkness()->m_MinionTarget, -1);

  Tick();
  ASSERT_EQ(darkness()->m_State, State::Killing);
  const int prey = darkness()->m_MinionTarget;
  ASSERT_TRUE(prey == 0 || prey == 1);
  EXPECT_EQ(fx()->m_Target, prey);
  EXPECT_EQ(fx()->m_RecT->AnchoredPosition(), audience()->GetMinionAnchoredPosition(prey));
  EXPECT_TRUE(fx()->m_Pulse->IsPlaying());
  EXPECT_TRUE(fx()->m_Bubbles->IsPlaying());
  EXPECT_EQ(log().Count("Playing Loop SFX: DARKNESS"), 1);

  for (int step = 1; step <= 3; ++step) {
    Tick();
    EXPECT_EQ(fx()->m_HandCount, step);
    EXPECT_NE(Slot(prey)->m_State, MinionState::Away) << "step " << step;
  }
  EXPECT_NE(fx()->m_Splash->m_Key, 0);  // three hands: the splash comes with the third
  EXPECT_EQ(Sounds("MINION_SWALLOWED_BY_DARKNESS"), 0);

  Tick();
  EXPECT_EQ(darkness()->m_State, State::Execute);
  EXPECT_EQ(darkness()->m_MinionTarget, -1);
  EXPECT_EQ(Slot(prey)->m_State, MinionState::Away);
  EXPECT_NE(Slot(1 - prey)->m_State, MinionState::Away);
  EXPECT_EQ(Sounds("MINION_SWALLOWED_BY_DARKNESS"), 1);
  EXPECT_FALSE(Slot(prey)->m_UI->m_DeathParticle->IsAlive());  // swallowed without gore
  for (int i = 0; i < 3; ++i) EXPECT_EQ(HandAnim(i), DarknessFx::kHandWithdraw);
  EXPECT_FALSE(fx()->m_Pulse->IsPlaying());

  Ticks(2);
  EXPECT_EQ(darkness()->m_State, State::Idle);
  Ticks(2);
  EXPECT_EQ(darkness()->m_State, State::Idle);
  Tick();
  EXPECT_EQ(darkness()->m_State, State::Chasing);
  Tick();
  EXPECT_EQ(darkness()->m_State, State::Killing);
  EXPECT_EQ(darkness()->m_MinionTarget, 1 - prey);
}

TEST_F(DarknessTest, ChoosesOnlyTargetableMinionsAndWaitsForOne) {
  Play(MakeStage(PlagueType::Darkness, {MinionType::Generic, MinionType::Generic, MinionType::Generic}));
  Arrive();
  // Minions that have prayed stay untargetable.
  for (int i = 0; i < 3; ++i) Slot(i)->m_Targetable = false;
  Ticks(3);
  EXPECT_EQ(darkness()->m_State, State::Chasing);
  EXPECT_EQ(darkness()->m_MinionTarget, -1);

  Slot(2)->m_Targetable = true;
  Tick();
  EXPECT_EQ(darkness()->m_State, State::Killing);
  EXPECT_EQ(darkness()->m_MinionTarget, 2);
}

TEST_F(DarknessTest, PickingThePreyUpDrivesItBackAndOnlyTheGraspingHandsWithdraw) {
  Play(MakeStage(PlagueType::Darkness, {MinionType::Generic}));
  Arrive();
  Ticks(3);  // appears, then two steps: two hands grasp
  ASSERT_EQ(darkness()->m_State, State::Killing);
  ASSERT_EQ(fx()->m_HandCount, 2);

  // The player drags the prey away and lets it go on a machine's place with no machine.
  ASSERT_TRUE(app.Drag(Body(0), stage.zones[0]));
  EXPECT_EQ(darkness()->m_State, State::Hide);
  EXPECT_EQ(Sounds("DARKNESS_DISPELLED"), 1);
  EXPECT_EQ(HandAnim(0), DarknessFx::kHandWithdraw);
  EXPECT_EQ(HandAnim(1), DarknessFx::kHandWithdraw);
  EXPECT_EQ(HandAnim(2), DarknessFx::kHandHidden);
  EXPECT_EQ(fx()->m_Splash->m_CurAnimID, 1);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_TRUE(Slot(0)->m_Targetable);  // sent back to idle, it can be hunted again

  // Its counter ran on while it closed in: the rest after a retreat is that much shorter.
  Tick();
  EXPECT_EQ(darkness()->m_State, State::Idle);
  Ticks(2);
  EXPECT_EQ(darkness()->m_State, State::Idle);
  Tick();
  EXPECT_EQ(darkness()->m_State, State::Chasing);
  EXPECT_NE(Slot(0)->m_State, MinionState::Away);
}

TEST_F(DarknessTest, KillsWhateverStandsInThePreysSlotAndCarriesItsStateToTheNextStage) {
  Play(MakeStage(PlagueType::Darkness, {MinionType::Generic}));
  Arrive();
  Ticks(2);
  ASSERT_EQ(darkness()->m_MinionTarget, 0);
  audience()->KillAMinion(0);  // the prey dies of something else meanwhile
  Ticks(3);
  EXPECT_EQ(darkness()->m_State, State::Execute);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Away);

  // Ending the stage while it rests after a kill: hidden, it rests on into the next stage.
  game()->EndGame(EndType::UserChoice);
  EXPECT_EQ(darkness()->m_State, State::Hide);
  const int counter = darkness()->m_TickCount;
  Ticks(3);
  EXPECT_EQ(darkness()->m_TickCount, counter);  // no tick handler once hidden
  Play(MakeStage(PlagueType::Darkness, {MinionType::Generic}));
  EXPECT_EQ(darkness()->m_State, State::Hide);
}

}  // namespace
}  // namespace df::test
