// The fortune vault: buying it, its income per tick, collecting a dropped minion over the fortune
// statue's ticks, the refusals and the robot's fee.

#include "ServantsFixture.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

using ServantFortuneTest = ServantsFixture;

TEST_F(ServantFortuneTest, BuyingNeedsThePriceAndShowsTheVault) {
  PlayWith(Stage({{RequirementType::Money, 1000}}, 0, 0, 0, 39));
  ServantPurchaseBtn* tag = fortune->m_PurchaseBtn;
  EXPECT_TRUE(tag->IsShown());
  EXPECT_EQ(tag->m_Text->m_Text, "40");
  EXPECT_EQ(tag->m_Images[0]->m_Sprite, tag->m_InactiveBG);
  EXPECT_FALSE(fortune->m_Vault->IsEnabled());

  ASSERT_TRUE(Press(Zone(ServantIds::kFortune)));
  EXPECT_EQ(fortune->Level(), 0);
  EXPECT_EQ(game->Money(), 39);

  game->AddMoney(1);  // exactly the price
  EXPECT_EQ(tag->m_Images[0]->m_Sprite, tag->m_ActiveBG);
  ASSERT_TRUE(Press(Zone(ServantIds::kFortune)));
  EXPECT_EQ(game->Money(), 0);
  EXPECT_EQ(fortune->Level(), 1);
  EXPECT_FALSE(tag->IsShown());
  EXPECT_TRUE(fortune->m_Vault->IsEnabled());
  EXPECT_EQ(fortune->m_Anim->CurAnimID(), ServantFortune::Standing);
  EXPECT_EQ(hud->fortuneRatio, std::vector<int>{1});
  EXPECT_EQ(statues->GetStatue(0)->GetLevel(), 1);
  EXPECT_EQ(statues->GetPurchaseCost(0), 120);
}

TEST_F(ServantFortuneTest, IncomePerTickFollowsTheLevel) {
  // Level 0 is not skipped: a stage without a bought vault still earns 1 a tick.
  const int perTick[] = {1, 1, 3, 6};
  for (int level = 0; level <= 3; ++level) {
    PlayWith(Stage({{RequirementType::Money, 100000}}, level, 0, 0, 0));
    Ticks(5);
    EXPECT_EQ(game->Money(), 5 * perTick[level]) << "level " << level;
  }
}

TEST_F(ServantFortuneTest, ADroppedMinionPaysOverTheStatuesTicksAndLeaves) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 1, 0, 0, 0), {MinionType::Generic});
  game->m_FortunePerTick = {0, 0, 0, 0};  // only the minion's coins count here
  Recorder<int32_t> money(game->OnMoneyChange);
  ASSERT_TRUE(DragTo(0, ServantIds::kFortune));
  EXPECT_TRUE(drag->m_SuccessfulDrop);
  EXPECT_EQ(Slot(0)->m_State, MinionState::GiveMoney);
  EXPECT_EQ(audience->MinionSelected(), -1);
  EXPECT_TRUE(fortune->m_CollectFX->IsPlaying());
  // The fortune statue at level 1 spreads 10 coins over 3 ticks: 4, 3, 3.
  app.RunFor(3.2);
  EXPECT_EQ(money.Values(), (std::vector<int32_t>{4, 7, 10}));
  EXPECT_EQ(Slot(0)->m_State, MinionState::Away);
}

TEST_F(ServantFortuneTest, AVaultNotBoughtOrAFalseWorshipperLeavesTheMinionIdle) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 0, 0, 0, 0), {MinionType::Generic});
  game->m_FortunePerTick = {0, 0, 0, 0};
  ASSERT_TRUE(DragTo(0, ServantIds::kFortune));
  EXPECT_FALSE(drag->m_SuccessfulDrop);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_EQ(game->Money(), 0);

  PlayWith(Stage({{RequirementType::Money, 100000}}, 1, 0, 0, 0), {MinionType::Obstacle});
  ASSERT_TRUE(app.Drag(SlotNode(0), Zone(ServantIds::kFortune), 10));
  // Picking a false worshipper up changes nothing on the vault: its zone stays shut.
  EXPECT_FALSE(drag->m_SuccessfulDrop);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
}

TEST_F(ServantFortuneTest, ARobotCostsTheFeeAndSetsOffTheEmp) {
  PlayWith(Stage({{RequirementType::Money, 100000}}, 1, 0, 0, 30), {MinionType::Terminator});
  game->m_FortunePerTick = {0, 0, 0, 0};
  Recorder<> robots(fortune->OnTerminatorActivated);
  ASSERT_TRUE(DragTo(0, ServantIds::kFortune));
  EXPECT_EQ(game->Money(), 0);
  EXPECT_EQ(robots.Count(), 1);
  EXPECT_TRUE(fortune->m_EMP_FX->IsPlaying());
  EXPECT_TRUE(drag->m_SuccessfulDrop);
}

TEST_F(ServantFortuneTest, ARepeatedSetUpSubscribesOnce) {
  Play(Stage({{RequirementType::Money, 100}}, 0, 0, 0, 0));
  const int selection = game->OnMinionSelectionChange.Count();
  const int moneyList = game->OnMoneyChange.Count();
  fortune->Initialize(0);
  fortune->Initialize(1);
  EXPECT_EQ(game->OnMinionSelectionChange.Count(), selection);
  EXPECT_EQ(game->OnMoneyChange.Count(), moneyList);
}

}  // namespace
}  // namespace df::test
