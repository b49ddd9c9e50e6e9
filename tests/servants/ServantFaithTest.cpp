// The faith truck: buying it, its faith income, prayers through real drops, the active show once
// per cooldown, the not-enough-faith warning and the robot's fee.

#include "ServantsFixture.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

using ServantFaithTest = ServantsFixture;

TEST_F(ServantFaithTest, BuyingShowsTheFaithCounterAndOpensTheFirstFaithLevel) {
  PlayWith(Stage({{RequirementType::Money, 1000}}, 0, 0, 0, 60));
  EXPECT_EQ(audience->m_MaxFaithLevel, 0);
  for (Image* part : faith->m_TruckParts) EXPECT_FALSE(part->IsEnabled());
  ASSERT_TRUE(Press(Zone(ServantIds::kFaith)));
  EXPECT_EQ(game->Money(), 0);
  EXPECT_EQ(faith->Level(), 1);
  EXPECT_EQ(hud->faithShown, std::vector<bool>{true});
  EXPECT_EQ(hud->faithRatio, std::vector<int>{1});
  EXPECT_EQ(audience->m_MaxFaithLevel, 1);
  for (Image* part : faith->m_TruckParts) EXPECT_TRUE(part->IsEnabled());
  EXPECT_EQ(statues->GetStatue(1)->GetLevel(), 1);
}

TEST_F(ServantFaithTest, FaithIncomePerTickFollowsTheLevel) {
  const int perTick[] = {0, 1, 3, 6};
  for (int level = 0; level <= 3; ++level) {
    PlayWith(Stage({{RequirementType::Money, 100000}}, 0, level, 0, 0));
    Ticks(4);
    EXPECT_EQ(game->FaithPoints(), 4 * perTick[level]) << "level " << level;
  }
}

TEST_F(ServantFaithTest, APrayerPaidExactlyRaisesTheLevelAndTheShowPlaysOncePerCooldown) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 2, 0, 0, 10), {MinionType::Generic, MinionType::Generic});
  game->m_FaithPerTick = {0, 0, 0, 0};
  Recorder<int32_t> beam(faith->m_FaithBeam->m_AnimEndCallback);
  ASSERT_TRUE(DragTo(0, ServantIds::kFaith));
  EXPECT_TRUE(drag->m_SuccessfulDrop);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Pray);
  EXPECT_EQ(game->FaithPoints(), 5);
  ASSERT_TRUE(DragTo(1, ServantIds::kFaith));
  EXPECT_EQ(game->FaithPoints(), 0);  // the second prayer costs exactly what was left

  app.RunFor(2.2);  // both prayers end within one cooldown
  EXPECT_EQ(Slot(0)->m_FaithLvl, 1);
  EXPECT_EQ(Slot(1)->m_FaithLvl, 1);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_TRUE(faith->m_OnCooldown);
  EXPECT_EQ(faith->m_PriestAnim->CurAnimID(), 1);
  app.RunFor(faith->m_CooldownTime);
  EXPECT_FALSE(faith->m_OnCooldown);
  EXPECT_EQ(faith->m_PriestAnim->CurAnimID(), 3);  // back to rest
  EXPECT_EQ(beam.Count(), 1);
}

TEST_F(ServantFaithTest, TooFewFaithPointsShowTheWarningOnceAndSendTheMinionBack) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 1, 0, 0, 4), {MinionType::Generic});
  game->m_FaithPerTick = {0, 0, 0, 0};
  ASSERT_TRUE(DragTo(0, ServantIds::kFaith));
  const double first = Time::Now();
  EXPECT_TRUE(drag->m_SuccessfulDrop);  // refused, but taken: no drag-end sound
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_EQ(game->FaithPoints(), 4);
  EXPECT_EQ(faith->m_NotEnoughFaithGroup->m_Alpha, 1.0f);
  ASSERT_TRUE(DragTo(0, ServantIds::kFaith));
  ASSERT_TRUE(DragTo(0, ServantIds::kFaith));
  // The warning runs 2.5 s from the first refusal; the later ones do not restart it.
  app.RunUntil([&] { return faith->m_NotEnoughFaithGroup->m_Alpha == 0.0f; }, 5.0);
  EXPECT_NEAR(Time::Now() - first, 2.5, 0.05);
}

TEST_F(ServantFaithTest, ARobotCostsFaithPointsNeverBelowZero) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 1, 0, 0, 12), {MinionType::Terminator});
  game->m_FaithPerTick = {0, 0, 0, 0};
  Recorder<> robots(faith->OnTerminatorActivated);
  ASSERT_TRUE(DragTo(0, ServantIds::kFaith));
  EXPECT_EQ(game->FaithPoints(), 0);
  EXPECT_EQ(robots.Count(), 1);
  EXPECT_TRUE(faith->m_EMP_FX->IsPlaying());
  EXPECT_TRUE(drag->m_SuccessfulDrop);
}

TEST_F(ServantFaithTest, AMinionAtTheStagesCapCannotBeDropped) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 1, 0, 0, 100), {MinionType::Generic});
  Slot(0)->m_FaithLvl = 1;  // the cap of a level-1 truck
  ASSERT_TRUE(app.Drag(SlotNode(0), Zone(ServantIds::kFaith)));
  EXPECT_FALSE(drag->m_SuccessfulDrop);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_EQ(game->FaithPoints(), 100);
}

}  // namespace
}  // namespace df::test
