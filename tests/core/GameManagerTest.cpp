#include <gtest/gtest.h>

#include <cstdint>

#include "core/GameManager.h"
#include "platform/render/Image.h"
#include "presentation/Dimmer.h"
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

class GameManagerEconomy : public SceneTest {
 protected:
  void SetUp() override {
    game = Make<GameManager>("GameManager");
    game->SetMoney(30);
    game->SetFaithPoints(30);
  }
  GameManager* game = nullptr;
};

TEST_F(GameManagerEconomy, ASecondInstanceDestroysItself) {
  Make<GameManager>("Another");
  EXPECT_EQ(GameManager::Instance(), game);
  app.Step();
  // The node stays and just its component goes, so the lookup by name still works here.
  EXPECT_EQ(scene().FindNode("Another")->Get<GameManager>(), nullptr);
  EXPECT_EQ(GameManager::Instance(), game);
  scene().FindNode("GameManager")->Destroy();
  app.Step();
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerEconomy, SpendingNeverGoesNegative) {
  Recorder<int32_t> money(game->OnMoneyChange);
  EXPECT_FALSE(game->TrySpendMoney(50));
  EXPECT_EQ(game->Money(), 30);
  EXPECT_EQ(money.Count(), 0);
  // SpendMoney takes what there is and stops at 0, where TrySpendMoney(50) refused and left the 30
  // alone.
  game->SpendMoney(50);
  EXPECT_EQ(game->Money(), 0);
  game->SetMoney(30);
  EXPECT_TRUE(game->TrySpendMoney(30));
  EXPECT_EQ(game->Money(), 0);
  game->AddMoney(0);  // no change, no raise
  game->AddMoney(7);
  game->SpendMoney(5);
  // In order: 0 from overspending, 30 set again, 0 after spending exactly 30, 7 added, 2 after
  // spending 5. The refused spend and the zero add left no entry.
  EXPECT_EQ(money.Values(), (std::vector<int32_t>{0, 30, 0, 7, 2}));

  EXPECT_FALSE(game->TrySpendFaithPts(31));
  EXPECT_EQ(game->FaithPoints(), 30);
  EXPECT_TRUE(game->TrySpendFaithPts(10));
  game->SpendFaithPts(50);
  EXPECT_EQ(game->FaithPoints(), 0);
  game->AddFaithPoints(4);
  EXPECT_EQ(game->FaithPoints(), 4);
}

// Income on top of the most money or faith an int32 holds stays there instead of wrapping round.
TEST_F(GameManagerEconomy, IncomeStopsAtTheLargestAmount) {
  game->SetMoney(INT32_MAX - 1);
  game->AddMoney(6);
  EXPECT_EQ(game->Money(), INT32_MAX);
  game->SetFaithPoints(INT32_MAX);
  game->AddFaithPoints(1);
  EXPECT_EQ(game->FaithPoints(), INT32_MAX);
  game->AddFaithPoints(-5);
  EXPECT_EQ(game->FaithPoints(), INT32_MAX - 5);
}

TEST_F(GameManagerEconomy, CanAffordIt) {
  EXPECT_TRUE(game->CanAffordIt(0));
  EXPECT_TRUE(game->CanAffordIt(30));
  EXPECT_FALSE(game->CanAffordIt(31));
  EXPECT_FALSE(game->CanAffordIt(-1));
}

TEST_F(GameManagerEconomy, IncomeTablesByLevel) {
  // The index is level + 1. Level 0 yields 1 fortune but no faith, level -1 yields neither, and
  // level 4 is held at the 6 of level 3.
  const int fortune[] = {0, 1, 1, 3, 6, 6};  // levels -1..4
  const int faith[] = {0, 0, 1, 3, 6, 6};
  for (int lvl = -1; lvl <= 4; ++lvl) {
    EXPECT_EQ(game->GetFortunePerTick(lvl), fortune[lvl + 1]) << "vault level " << lvl;
    EXPECT_EQ(game->GetFaithPerTick(lvl), faith[lvl + 1]) << "truck level " << lvl;
  }
}

TEST_F(GameManagerEconomy, SelectionChangesAreRaised) {
  Recorder<bool> selection(game->OnMinionSelectionChange);
  game->MinionIsSelected(true);
  game->MinionIsSelected(false);
  EXPECT_EQ(selection.Values(), (std::vector<bool>{true, false}));
}

TEST_F(GameManagerEconomy, TheCoverLiftsOverThreeSecondsFromTheFirstFrame) {
  Node* cover = MakeNode("BlockingDimmer", nullptr, true);
  Image* image = cover->AddComponent<Image>();
  image->m_Color = Color(0, 0, 0, 1);
  // Set before the first step, since that is when the fade begins.
  game->m_BlockingDimmer = cover->AddComponent<Dimmer>();
  app.Step();  // the first frame starts the fade
  app.RunFor(1.5);
  EXPECT_NEAR(image->m_Color.a, 0.5f, 0.02f);
  EXPECT_TRUE(image->IsEnabled());
  app.RunFor(1.5);
  EXPECT_EQ(image->m_Color.a, 0.0f);
  EXPECT_FALSE(image->IsEnabled());
}

}  // namespace
}  // namespace df::test
