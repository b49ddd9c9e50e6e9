#include <gtest/gtest.h>

#include <optional>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "frontend/CoinUI.h"
#include "frontend/GUIManager.h"
#include "frontend/GodBar.h"
#include "frontend/UIRequirementUnit.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Time.h"
#include "presentation/Popup.h"
#include "support/SceneTest.h"

namespace df::test {

// The display in the stage scene the game runs, on stage 1.1: its starting money of its money
// target, vault level 1, no faith truck (the figures are the stage row's).
class StageHudTest : public SceneTest {
 protected:
  void SetUp() override {
    built = BuildStageScene(scene(), {.audio = false});
    ASSERT_TRUE(built.has_value());
    ASSERT_TRUE(OpenStage(*built, 0, 0));
    app.Step();
  }
  GameManager* Game() const { return built->core.game; }
  std::optional<StageScene> built;
};

TEST_F(StageHudTest, StageOneShowsItsMoneyItsRequirementAndItsTime) {
  const Hud& hud = built->hud;
  const StageData& data = built->core.rules->m_StageData;
  const std::string start = std::to_string(data.m_InitialMoney);
  EXPECT_EQ(hud.money->m_CoinStackTxt->m_Text, start);
  EXPECT_TRUE(hud.money->m_CoinStackTxt->IsEnabled());
  EXPECT_EQ(hud.money->m_CoinRatioTxt->m_Text, "( +1 )");
  EXPECT_FALSE(hud.faith->m_CoinStackTxt->IsEnabled());  // no truck in this stage
  UIRequirementUnit* row = hud.gui->m_RequirementUI[0];
  EXPECT_TRUE(row->IsVisible());
  EXPECT_EQ(row->m_Text->m_Text, start + "/" + std::to_string(data.m_Requirements[0].m_Value));
  EXPECT_FLOAT_EQ(row->GetNode()->LocalScale().x, 1.4f);
  EXPECT_FALSE(hud.gui->m_RequirementUI[1]->IsVisible());
  EXPECT_TRUE(hud.timeBar->m_Filler->IsEnabled());
  // The bar drains with the ticks: a tenth of the stage's after a tenth of them.
  const int tenth = data.m_StageTicks / 10;
  ASSERT_TRUE(app.RunUntil([&] { return built->core.rules->m_CurStageTicks >= tenth; }, 60.0));
  EXPECT_NEAR(hud.timeBar->m_Filler->m_FillAmount, 1.0f - static_cast<float>(tenth) / data.m_StageTicks, 1e-5f);
}

TEST_F(StageHudTest, AWorshipperDroppedOnTheVaultShowsInTheCountersAndTheRow) {
  const Hud& hud = built->hud;
  Minion* minion = built->audience->m_Minions[0];
  ASSERT_TRUE(app.RunUntil([&] { return minion->State() == MinionState::Idle; }, 10.0));
  const int before = Game()->Money();
  const int tick = built->core.rules->m_CurStageTicks;
  ASSERT_TRUE(app.Drag(minion->GetNode(), built->zones[0]));
  // It pays its coins over the next ticks, on top of the vault's income of 1 a tick; every change
  // shows at once on the counter and the money row.
  ASSERT_TRUE(app.RunUntil([&] { return built->core.rules->m_CurStageTicks >= tick + 6; }, 20.0));
  EXPECT_GT(Game()->Money() - before, built->core.rules->m_CurStageTicks - tick);
  const std::string money = std::to_string(Game()->Money());
  EXPECT_EQ(hud.money->m_CoinStackTxt->m_Text, money);
  EXPECT_EQ(hud.gui->m_RequirementUI[0]->m_Text->m_Text,
            money + "/" + std::to_string(built->core.rules->m_StageData.m_Requirements[0].m_Value));
}

TEST_F(StageHudTest, PauseButtonOpensThePausePopupAndResumeGoesOn) {
  ASSERT_TRUE(app.TapNode(built->hud.pause->GetNode()));
  EXPECT_FLOAT_EQ(Time::Scale(), 0.0f);
  ASSERT_TRUE(built->pause.popup->m_CurrentlyOpen);
  // Resume acts once the popup has faded in (real time, while the game stands still).
  ASSERT_TRUE(app.RunUntil([&] { return Game()->m_PauseSetup; }, 5.0));
  app.RunFor(0.5);
  const int ticks = built->core.rules->m_CurStageTicks;
  ASSERT_TRUE(app.TapNode(built->pause.resume->GetNode()));
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  EXPECT_FALSE(Game()->IsGameOver());
  ASSERT_TRUE(app.RunUntil([&] { return built->core.rules->m_CurStageTicks > ticks; }, 5.0));
}

TEST_F(StageHudTest, QuitFromThePausePopupEndsTheStageAndTakesTheDisplayDown) {
  ASSERT_TRUE(app.TapNode(built->hud.pause->GetNode()));
  ASSERT_TRUE(app.RunUntil([&] { return Game()->m_PauseSetup; }, 5.0));
  app.RunFor(0.5);
  ASSERT_TRUE(app.TapNode(built->pause.quit->GetNode()));
  EXPECT_TRUE(Game()->IsGameOver());
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  EXPECT_FALSE(built->hud.money->m_CoinStackTxt->IsEnabled());
  EXPECT_FALSE(built->hud.gui->m_RequirementUI[0]->IsVisible());
  EXPECT_FALSE(built->hud.timeBar->m_Filler->IsEnabled());
  EXPECT_FALSE(built->hud.pause->m_Interactable);
}

}  // namespace df::test
