// Whole stages on the game's own stage scene and tables, played through real drags and presses
// only: stage 1.1 to its win, and stage 1.6, which needs all three machines and a statue upgrade
// for its gold.

#include <optional>

#include "content/art/ArtLibrary.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/SaveDataManager.h"
#include "core/StageManager.h"
#include "platform/base/PrefStore.h"
#include "servants/ServantFaith.h"
#include "servants/ServantFear.h"
#include "servants/ServantFortune.h"
#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "audio/AudioManager.h"
#include "presentation/ImageAnim.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

class StagePlayTest : public SceneTest {
 protected:
  void SetUp() override {
    static ArtLibrary s_Art;
    std::optional<StageScene> built = BuildStageScene(scene(), {.sharedArt = &s_Art});
    ASSERT_TRUE(built);
    stage = *built;
    game = stage.core.game;
    rules = stage.core.rules;
    audience = stage.audience;
    stage.audio->m_AllowDebugOfTracksAndSounds = true;
    app.Step();
  }

  void Open(int _world, int _stage) {
    ASSERT_TRUE(OpenStage(stage, _world, _stage));
    ASSERT_TRUE(app.RunUntil([&] { return Slot(0)->m_State == MinionState::Idle; }, 20.0));
    ASSERT_TRUE(app.RunUntil([&] {
      for (int i = 0; i < audience->SlotCount(); ++i) {
        if (Slot(i)->m_State == MinionState::Moving) return false;
      }
      return true;
    }, 20.0));
  }
  Minion* Slot(int _i) const { return audience->GetMinion(_i); }
  bool DragTo(int _slot, int _servant) {
    return app.Drag(Slot(_slot)->m_VisualAnim->GetNode(), stage.zones[static_cast<size_t>(_servant)]);
  }
  int Sounds(const std::string& _sfx) { return log().Count("Playing SFX: " + _sfx); }

  StageScene stage;
  GameManager* game = nullptr;
  StageManager* rules = nullptr;
  AudienceManager* audience = nullptr;
};

TEST_F(StagePlayTest, Stage1_1IsWonThroughDragsAndCountsItsClear) {
  Open(0, 0);
  ASSERT_TRUE(DragTo(0, StageServant::kFortune));
  ASSERT_TRUE(DragTo(1, StageServant::kFortune));
  EXPECT_EQ(Sounds("MINION_DROP_FORTUNE"), 2);
  ASSERT_TRUE(app.RunUntil([&] { return game->IsGameOver(); }, 200.0));
  EXPECT_EQ(rules->m_StageRequirements[0].CurValue(), 100);
  // 20 money, 2 x 3 coins and the vault's 1 a tick: the hundred comes after the gold tick (60).
  EXPECT_EQ(rules->m_Region, StageManager::StageRegion::SilverMedal);
  EXPECT_LT(rules->m_CurStageTicks, rules->m_StageData.m_BronzeTick);
  EXPECT_EQ(Prefs::GetInt("CC_1.1"), 1);
  EXPECT_EQ(Prefs::GetInt("FTC_1.1"), 1);
  EXPECT_FALSE(Prefs::HasKey("FGM_1.1"));
  // The medal itself is stored by the results popup through the map, which this scene lacks.
  EXPECT_EQ(stage.core.save->GetMedal(0, 0), -1);
}

class Stage1_6 : public StagePlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Stage1_6, GoldNeedsEveryMachineAndAStatueUpgrade) {
  const bool upgrade = GetParam();
  Open(0, 5);
  ServantsScene& machines = stage.servants;
  if (upgrade) {
    ASSERT_TRUE(app.TapNode(machines.statueButtons[StageServant::kFortune]));  // 120: the vault yields 3 a tick
    EXPECT_EQ(machines.fortune->Level(), 2);
  }
  // The fourth worshipper goes to the vault at once; three pray once each, one by one as the
  // truck's faith points come in, then go to the guillotine.
  ASSERT_TRUE(DragTo(3, StageServant::kFortune));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app.RunUntil([&] { return game->FaithPoints() >= 5; }, 30.0));
    ASSERT_TRUE(DragTo(i, StageServant::kFaith));
    ASSERT_EQ(Slot(i)->m_State, MinionState::Pray);
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app.RunUntil([&] { return Slot(i)->m_State == MinionState::Idle; }, 10.0));
    ASSERT_EQ(Slot(i)->m_FaithLvl, 1);
    ASSERT_TRUE(DragTo(i, StageServant::kFear));
  }
  EXPECT_EQ(machines.fear->PoolCount(), 3);
  ASSERT_TRUE(app.TapNode(machines.meterButtons[0]));
  EXPECT_EQ(rules->m_StageRequirements[1].CurValue(), 6);
  ASSERT_TRUE(app.RunUntil([&] { return game->IsGameOver(); }, 200.0));
  EXPECT_TRUE(rules->m_StageRequirements[0].m_Completed);
  EXPECT_EQ(rules->m_Region,
            upgrade ? StageManager::StageRegion::GoldMedal : StageManager::StageRegion::SilverMedal);
  EXPECT_EQ(Prefs::HasKey("FGM_1.6"), upgrade);
  EXPECT_GE(Sounds("FEAR_MACHINE_GORE_END"), 1);
  EXPECT_GE(Sounds("FAITH_TRUCK_COMPLETE"), 1);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheVaultsUpgrade, Stage1_6, ::testing::Bool());

}  // namespace
}  // namespace df::test
