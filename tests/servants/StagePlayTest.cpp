// Whole stages on the game's own stage scene, played through real drags and presses only: stage
// 1.1 to its win, and stage 1.6, which needs all three machines and a statue upgrade for its gold.
// The scripts count coins, faith points and ticks, so the two stage rows, the plain worshipper and
// the vault statue's prices are pinned here: the game's own tables are tuned for balance and move
// (scripts/balance.sh measures them).

#include <optional>

#include "content/art/ArtLibrary.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/SaveDataManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "platform/render/ParticleEmitter.h"
#include "text/AccessibilityOptions.h"
#include "platform/base/PrefStore.h"
#include "servants/ServantFaith.h"
#include "servants/ServantFear.h"
#include "servants/ServantFortune.h"
#include "audience/AudienceManager.h"
#include "audience/DragNDropManager.h"
#include "audience/Minion.h"
#include "audio/AudioManager.h"
#include "presentation/ImageAnim.h"
#include "support/OffscreenShot.h"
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
    PinContent();
    app.Step();
  }

  void PinContent() {
    std::vector<StageData>& world = stage.core.table->m_StageWorlds[0].m_Stages;
    const auto row = [](StageData& _s, std::array<int, 3> _levels, int _money, int _target, int _blood,
                        std::array<int, 3> _clock, std::vector<MinionType> _spawn) {
      _s.m_ServantFortuneLvl = _levels[0];
      _s.m_ServantFaithLvl = _levels[1];
      _s.m_ServantFearLvl = _levels[2];
      _s.m_InitialMoney = _money;
      _s.m_InitialFaith = 0;
      _s.m_StageTicks = _clock[0];
      _s.m_SilverTick = _clock[1];
      _s.m_BronzeTick = _clock[2];
      _s.m_InitFreeMinions = false;
      _s.m_CantPurchaseMinions = _blood > 0;
      _s.m_InstaSpawn = true;
      _s.m_MinionsToSpawnOnStart = std::move(_spawn);
      _s.m_Requirements = {{.m_ReqType = RequirementType::Money, .m_Value = _target}};
      if (_blood > 0) _s.m_Requirements.push_back({.m_ReqType = RequirementType::BloodGeneric, .m_Value = _blood});
    };
    using enum MinionType;
    row(world[0], {1, 0, 0}, 20, 100, 0, {120, 66, 90}, {Generic, Generic});
    row(world[5], {1, 1, 1}, 120, 200, 6, {150, 70, 110}, {Generic, Generic, Generic, Generic});
    MinionData& plain = audience->m_MinionsData[static_cast<size_t>(MinionType::Generic)];
    plain.m_PrayTime = {5, 10, 20};
    plain.m_GoldPerLvl = {3, 6, 12, 24};
    stage.servants.statues->GetStatue(ServantIds::kFortune)->m_StatueData.m_Costs = {40, 120, 300};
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
  ASSERT_TRUE(DragTo(0, ServantIds::kFortune));
  ASSERT_TRUE(DragTo(1, ServantIds::kFortune));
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

// The game's own minion table lets a robot reach the truck's rule: in a robot stage with the truck
// bought, a robot dropped on it self-destructs and the truck takes its fee in faith points.
TEST_F(StagePlayTest, ARobotDroppedOnTheTruckSelfDestructsForItsFee) {
  int world = -1;
  int index = -1;
  const StageControl* table = StageControl::Instance();
  for (size_t w = 0; w < table->m_StageWorlds.size() && world < 0; ++w) {
    const std::vector<StageData>& stages = table->m_StageWorlds[w].m_Stages;
    for (size_t i = 0; i < stages.size(); ++i) {
      if (stages[i].m_Plague == PlagueType::Terminator && stages[i].m_ServantFaithLvl > 0) {
        world = static_cast<int>(w);
        index = static_cast<int>(i);
        break;
      }
    }
  }
  ASSERT_GE(world, 0) << "the table has no robot stage with the truck bought";
  ASSERT_TRUE(OpenStage(stage, world, index));
  ASSERT_TRUE(app.RunUntil([&] { return game->OnGame(); }, 10.0));
  ASSERT_TRUE(audience->SpawnMinion(MinionType::Terminator));
  int robot = -1;
  for (int i = 0; i < audience->SlotCount(); ++i) {
    if (Slot(i)->GetMinionType() == MinionType::Terminator && Slot(i)->m_State != MinionState::Away) robot = i;
  }
  ASSERT_GE(robot, 0);
  ASSERT_TRUE(app.RunUntil([&] { return Slot(robot)->m_State == MinionState::Idle; }, 10.0));
  game->SetFaithPoints(12);
  ASSERT_TRUE(DragTo(robot, ServantIds::kFaith));
  EXPECT_EQ(game->FaithPoints(), 0);  // the fee, never below 0
  EXPECT_EQ(Sounds("ROBOT_EMP"), 1);
  // It counts down to its explosion and frees its slot; no prayer came of it.
  ASSERT_TRUE(app.RunUntil([&] { return Slot(robot)->m_State == MinionState::Away; }, 10.0));
  EXPECT_EQ(Sounds("ROBOT_EXPLOSION"), 1);
  EXPECT_EQ(Slot(robot)->m_FaithLvl, 0);
}

class Stage4_3 : public StagePlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Stage4_3, GoldNeedsEveryMachineAndAStatueUpgrade) {
  const bool upgrade = GetParam();
  Open(0, 5);
  ServantsScene& machines = stage.servants;
  if (upgrade) {
    ASSERT_TRUE(app.TapNode(machines.statueButtons[ServantIds::kFortune]));  // 120: the vault yields 3 a tick
    EXPECT_EQ(machines.fortune->Level(), 2);
  }
  // The fourth worshipper goes to the vault at once; three pray once each, one by one as the
  // truck's faith points come in, then go to the guillotine.
  ASSERT_TRUE(DragTo(3, ServantIds::kFortune));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app.RunUntil([&] { return game->FaithPoints() >= 5; }, 30.0));
    ASSERT_TRUE(DragTo(i, ServantIds::kFaith));
    ASSERT_EQ(Slot(i)->m_State, MinionState::Pray);
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app.RunUntil([&] { return Slot(i)->m_State == MinionState::Idle; }, 10.0));
    ASSERT_EQ(Slot(i)->m_FaithLvl, 1);
    ASSERT_TRUE(DragTo(i, ServantIds::kFear));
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

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheVaultsUpgrade, Stage4_3, ::testing::Bool());

// The same stage played with taps only (the tap-to-carry option): a tap on a minion, a tap on a
// machine; every machine, the statue and the meter, to the gold medal.
TEST_F(StagePlayTest, Stage4_3IsWonToGoldWithTapsOnly) {
  struct Restore {
    ~Restore() { AccessibilityOptions::Reset(); }
  } restore;
  AccessibilityOptions::SetTapToCarry(true);
  Open(0, 5);
  ServantsScene& machines = stage.servants;
  auto carry = [&](int _slot, int _servant) {
    if (!app.TapNode(Slot(_slot)->m_VisualAnim->GetNode())) return false;
    app.Step();
    if (!stage.drag->OnDrag()) return false;
    return app.TapNode(stage.zones[static_cast<size_t>(_servant)]);
  };
  ASSERT_TRUE(app.TapNode(machines.statueButtons[ServantIds::kFortune]));
  ASSERT_TRUE(carry(3, ServantIds::kFortune));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app.RunUntil([&] { return game->FaithPoints() >= 5; }, 30.0));
    ASSERT_TRUE(carry(i, ServantIds::kFaith));
    ASSERT_EQ(Slot(i)->m_State, MinionState::Pray);
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app.RunUntil([&] { return Slot(i)->m_State == MinionState::Idle; }, 10.0));
    ASSERT_TRUE(carry(i, ServantIds::kFear));
  }
  EXPECT_EQ(machines.fear->PoolCount(), 3);
  ASSERT_TRUE(app.TapNode(machines.meterButtons[0]));
  ASSERT_TRUE(app.RunUntil([&] { return game->IsGameOver(); }, 200.0));
  EXPECT_TRUE(rules->m_StageRequirements[0].m_Completed);
  EXPECT_EQ(rules->m_Region, StageManager::StageRegion::GoldMedal);
  EXPECT_TRUE(Prefs::HasKey("FGM_1.6"));
}

}  // namespace
}  // namespace df::test

namespace df::test {
namespace {

// The stage drawn headless with every machine at work: the truck's show after a prayer, the
// guillotine's pool on its meter, the vault paying. DARKFLOCK_SHOT_DIR keeps the pictures there
// for a look.
class StageScreenshotTest : public StagePlayTest {
 protected:
  std::shared_ptr<Texture> Shoot(const std::string& _name) { return m_Shot.Shoot(_name); }
  /// Pixels of a screen rectangle (y down) that differ between two shots.
  static int Changed(const Texture& _a, const Texture& _b, int _x0, int _y0, int _x1, int _y1) {
    return ChangedPixels(_a, _b, _x0, _y0, _x1, _y1, 0.1f);
  }
  OffscreenShot m_Shot{app, "stage-4-3"};
};

TEST_F(StageScreenshotTest, EveryMachineShowsItsWork) {
  Open(0, 5);
  stage.core.embers->GetNode()->SetActive(false);  // the embers drift all over the screen
  std::shared_ptr<Texture> before = Shoot("start");
  ASSERT_TRUE(before);
  ASSERT_TRUE(app.RunUntil([&] { return game->FaithPoints() >= 10; }, 30.0));
  ASSERT_TRUE(DragTo(0, ServantIds::kFaith));
  ASSERT_TRUE(DragTo(1, ServantIds::kFaith));
  ASSERT_TRUE(app.RunUntil([&] { return Slot(0)->m_State == MinionState::Idle; }, 10.0));
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  ASSERT_TRUE(DragTo(2, ServantIds::kFear));
  ASSERT_TRUE(DragTo(3, ServantIds::kFortune));
  app.RunFor(0.5);
  std::shared_ptr<Texture> working = Shoot("working");
  ASSERT_TRUE(working);
  // The meter has come up beside the guillotine (its gauge stands right of the guillotine zone).
  EXPECT_GT(Changed(*before, *working, 340, 620, 372, 850), 300);
  // The truck plays its show: its beam and roaring flames change the picture above it.
  EXPECT_GT(Changed(*before, *working, 380, 560, 520, 800), 300);
}

}  // namespace
}  // namespace df::test
