// The plagues the minions apply themselves: the flies' curse, the bloody rain's walk and the
// meteors' stone, with the weather each plague shows while it runs.

#include <set>

#include "PlagueFixture.h"
#include "plagues/PlagueSodomNGomorrah.h"
#include "plagues/PlagueTheFlies.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "presentation/FeedbackImage.h"
#include "presentation/ImageAnim.h"

namespace df::test {
namespace {

// The curse is set on arrival, so the count is read straight after Arrive, before a further tick
// can lower it. Each tick takes one off: 10 on arrival, 1 after nine ticks, and the tenth tick
// kills.
TEST_F(PlagueStageTest, FliesCurseEveryArrivalAndKillItOnTheTenthTick) {
  Play(MakeStage(PlagueType::TheFlies, {MinionType::Generic}));
  EXPECT_TRUE(stage.plagues.flies->m_Particles->IsPlaying());
  Arrive();
  Minion* m = Slot(0);
  ASSERT_TRUE(m->m_Cursed);
  EXPECT_EQ(m->m_ExpirationTicks, 10);
  EXPECT_TRUE(m->m_UI->m_FliesParticle->IsPlaying());
  EXPECT_EQ(Sounds("MINION_SWARMED_FLIES"), 1);

  // Its countdown shows over its head.
  auto* countdown = m->GetNode()->Get<CurseCountdown>();
  // The badge and its label are read only after another frame has run, here and after each later
  // change of the count.
  app.Step();
  EXPECT_TRUE(countdown->m_Badge->ActiveSelf());
  EXPECT_EQ(countdown->m_Label->m_Text, "10");

  // 10 - 9 = 1: the minion must still be alive on its last count, which pins the death to the
  // tenth tick and not the ninth.
  Ticks(9);
  EXPECT_EQ(m->m_State, MinionState::Idle);
  EXPECT_EQ(m->m_ExpirationTicks, 1);
  app.Step();
  EXPECT_EQ(countdown->m_Label->m_Text, "1");
  EXPECT_EQ(Sounds("MINION_DEATH_BY_FLIES"), 0);
  Tick();
  EXPECT_EQ(m->m_State, MinionState::Away);
  EXPECT_EQ(Sounds("MINION_DEATH_BY_FLIES"), 1);
  EXPECT_FALSE(m->m_UI->m_FliesParticle->IsPlaying());
  app.Step();
  EXPECT_FALSE(countdown->m_Badge->ActiveSelf());
}

// A countdown must stay readable while coins rise round the altar: every slot's coins, its own
// and its neighbours', are drawn before every badge.
TEST_F(PlagueStageTest, CountdownBadgesDrawAboveEveryCoinOfTheAltar) {
  Play(MakeStage(PlagueType::TheFlies, std::vector<MinionType>(audience()->m_Minions.size(), MinionType::Generic)));
  Arrive();
  app.Step();
  std::set<const Node*> coins, badges;
  for (Minion* m : audience()->m_Minions) {
    ASSERT_TRUE(m->m_Cursed);
    for (ImageAnim* coin : m->m_UI->m_CoinFeedback->m_Particles) {
      coin->GetNode()->SetActive(true);
      coin->m_Renderer->m_Color = Color::White();
      coins.insert(coin->GetNode());
    }
    const CurseCountdown* countdown = m->GetNode()->Get<CurseCountdown>();
    ASSERT_TRUE(countdown->m_Badge->ActiveInHierarchy());
    badges.insert(countdown->m_Badge);
    badges.insert(countdown->m_Label->GetNode());
  }
  Renderer renderer;
  DrawList list;
  renderer.Build(app.GetScene(), list);
  int lastCoin = -1, firstBadge = -1, coinsDrawn = 0, badgesDrawn = 0;
  for (int i = 0; i < static_cast<int>(list.commands.size()); ++i) {
    const Node* node = list.commands[static_cast<size_t>(i)].node;
    if (coins.count(node) > 0) {
      lastCoin = i;
      ++coinsDrawn;
    }
    if (badges.count(node) > 0) {
      if (firstBadge < 0) firstBadge = i;
      ++badgesDrawn;
    }
  }
  ASSERT_EQ(coinsDrawn, static_cast<int>(coins.size()));
  ASSERT_GE(badgesDrawn, static_cast<int>(audience()->m_Minions.size()));
  EXPECT_LT(lastCoin, firstBadge) << "a coin is drawn over a countdown badge";
}

TEST_F(PlagueStageTest, FliesCurseObstaclesTooButSpareStagesWithoutThem) {
  Play(MakeStage(PlagueType::TheFlies, {MinionType::Obstacle}));
  Arrive();
  EXPECT_TRUE(Slot(0)->m_Cursed);
  game()->EndGame(EndType::UserChoice);

  // The second stage fills slot 0 again, the slot that held a cursed obstacle, so this also shows
  // that the curse does not stay with the slot.
  Play(MakeStage(PlagueType::BloodyRain, {MinionType::Generic}));
  EXPECT_FALSE(stage.plagues.flies->m_Particles->IsPlaying());
  Arrive();
  EXPECT_FALSE(Slot(0)->m_Cursed);
}

TEST_F(PlagueStageTest, BloodyRainFallsWhileWorshippersWalkInSlowly) {
  Play(MakeStage(PlagueType::BloodyRain, {MinionType::Generic}));
  EXPECT_TRUE(stage.plagues.rain->m_Particles->IsPlaying());
  // Read before Arrive, while the minion is still walking in: the multiplier stretches the length
  // of the walk, so 5 means five times as long.
  EXPECT_EQ(Slot(0)->m_MoveAnim->m_LengthMultiplier, 5.0f);
  EXPECT_EQ(Sounds("MINION_STEPS_BLOODRAIN"), 1);
  game()->EndGame(EndType::UserChoice);
  EXPECT_FALSE(stage.plagues.rain->m_Particles->IsPlaying());
}

TEST_F(PlagueStageTest, MeteorsPetrifyArrivalsThatTwentyTapsSetFree) {
  Play(MakeStage(PlagueType::SodomNGomorrah, {MinionType::Generic}));
  Arrive();
  Minion* m = Slot(0);
  ASSERT_EQ(m->m_State, MinionState::Petrified);
  EXPECT_EQ(m->m_ClicksToRelease, 20);

  // Stone cannot be carried away.
  ASSERT_TRUE(app.Drag(Body(0), stage.zones[0]));
  // Drag returning true does not mean that something was picked up, so the selection is checked as
  // well.
  EXPECT_EQ(audience()->MinionSelected(), -1);
  EXPECT_EQ(m->m_State, MinionState::Petrified);

  // 20 - 19 = 1: one tap short, the minion must still be stone.
  for (int i = 0; i < 19; ++i) ASSERT_TRUE(app.TapNode(Body(0)));
  EXPECT_EQ(m->m_State, MinionState::Petrified);
  EXPECT_EQ(m->m_ClicksToRelease, 1);
  ASSERT_TRUE(app.TapNode(Body(0)));
  EXPECT_EQ(m->m_State, MinionState::Idle);
  // Further taps on a free minion do nothing.
  ASSERT_TRUE(app.TapNode(Body(0)));
  EXPECT_EQ(m->m_State, MinionState::Idle);
}

TEST_F(PlagueStageTest, MeteorsStrikeEveryTwoSecondsUntilTheStageEnds) {
  // The log keeps earlier sounds, so strikes are counted as a difference from here.
  const int before = Sounds("METEOR_IMPACT");
  Play(MakeStage(PlagueType::SodomNGomorrah, {}));
  EXPECT_TRUE(stage.plagues.meteors->m_Particles->IsPlaying());
  EXPECT_EQ(Sounds("METEOR_IMPACT") - before, 1);  // the first strikes at once
  // Strikes fall at 0, 2 and 4 seconds, which makes 3; stopping at 4.5 keeps clear of the next
  // one, due at 6.
  app.RunFor(4.5);
  EXPECT_EQ(Sounds("METEOR_IMPACT") - before, 3);
  game()->EndGame(EndType::UserChoice);
  EXPECT_FALSE(stage.plagues.meteors->m_Particles->IsAlive());
  // Long enough for the strikes due at 6 and 8 seconds, had the routine gone on.
  app.RunFor(4.0);
  EXPECT_EQ(Sounds("METEOR_IMPACT") - before, 3);

  // A new meteor stage starts one routine, not a second beside an old one.
  Play(MakeStage(PlagueType::SodomNGomorrah, {}));
  app.RunFor(4.5);
  // 3 from the first stage and 3 from this one; an old routine still running would push the count
  // past 6.
  EXPECT_EQ(Sounds("METEOR_IMPACT") - before, 6);
}

}  // namespace
}  // namespace df::test
