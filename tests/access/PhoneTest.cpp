// What a phone does beside the screen and the sound. Vibrations: a refused drop, the guillotine's
// blade and a won stage each buzz once with their own pattern, driven on the real stage as the
// player does; nothing buzzes while the sound effects are muted or after the options' switch
// turned vibrations off; and that switch is in the options only where the device vibrates. The
// screen is kept awake while a stage runs, and let dim while it is paused and once it is over.

#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "audio/Haptics.h"
#include "platform/base/Device.h"
#include "servants/ServantFear.h"

namespace df::test {
namespace {

class PhoneTest : public ScreenFixture {
 protected:
  std::vector<std::vector<int>> felt;
  std::vector<bool> awake;

  void SetUp() override {
    ScreenFixture::SetUp();
    Device::Install({.vibrate = [this](const std::vector<int>& _pattern) { felt.push_back(_pattern); },
                     .keepAwake = [this](bool _on) { awake.push_back(_on); }});
  }
  void TearDown() override {
    Device::Install({});
    ScreenFixture::TearDown();
  }
  int SlotOf(MinionType _type) {
    for (int i = 0; i < 12; ++i) {
      if (Minion* m = stage.audience->GetMinion(i); m != nullptr && m->m_Type == _type) return i;
    }
    return -1;
  }
  bool DragKind(MinionType _type, int _servant) {
    const int slot = SlotOf(_type);
    if (slot < 0) return false;
    Minion* m = stage.audience->GetMinion(slot);
    app.RunUntil([&] { return m->m_State == MinionState::Idle; }, 10.0);
    return app.Drag(m->m_VisualAnim->GetNode(), stage.zones[static_cast<size_t>(_servant)]);
  }
  /// Runs until something is felt (or a few seconds have passed).
  void Feel() {
    app.RunUntil([&] { return !felt.empty(); }, 4.0);
  }
};

TEST_F(PhoneTest, ARefusedDropTheBladeAndAWinEachBuzzOnce) {
  adjustStage = [](StageData& _data) { _data.m_ServantFearLvl = 1; };
  ASSERT_TRUE(Open(GameScreen::Stage));
  felt.clear();
  ASSERT_TRUE(DragKind(MinionType::Obstacle, 0));  // the vault takes no obstacle
  Feel();
  EXPECT_EQ(felt, (std::vector<std::vector<int>>{{25, 40, 25}}));

  felt.clear();
  ASSERT_TRUE(DragKind(MinionType::Generic, 2));
  app.RunFor(0.5);
  EXPECT_TRUE(felt.empty());  // a minion taken into the pool is no refusal
  stage.servants.fear->OnClick(1);  // the sacrifice: the blade falls
  Feel();
  EXPECT_EQ(felt, (std::vector<std::vector<int>>{{40}}));

  felt.clear();
  stage.core.game->AddMoney(100000);
  StageManager::Instance()->EvaluateRequirement(RequirementType::BloodGeneric, 20);
  StageManager::Instance()->ValidateVictory();
  Feel();
  ASSERT_TRUE(stage.core.game->IsGameOver());
  EXPECT_EQ(felt, (std::vector<std::vector<int>>{{60, 50, 60, 50, 140}}));
}

TEST_F(PhoneTest, NothingBuzzesWhileTheSoundIsMutedOrVibrationsAreSwitchedOff) {
  withAudio = true;
  ASSERT_TRUE(Open(GameScreen::Stage));
  ASSERT_TRUE(stage.audio->ToggleSFXButton());  // muted
  felt.clear();
  ASSERT_TRUE(DragKind(MinionType::Obstacle, 0));
  app.RunFor(2.0);
  EXPECT_TRUE(felt.empty());
  ASSERT_FALSE(stage.audio->ToggleSFXButton());
  Haptics::SetEnabled(false);
  ASSERT_TRUE(DragKind(MinionType::Obstacle, 0));
  app.RunFor(2.0);
  EXPECT_TRUE(felt.empty());
  Haptics::SetEnabled(true);
  ASSERT_TRUE(DragKind(MinionType::Obstacle, 0));
  Feel();
  EXPECT_EQ(felt.size(), 1u);
}

TEST_F(PhoneTest, TheOptionsSwitchIsThereOnlyWhereTheDeviceVibrates) {
  ASSERT_TRUE(Open(GameScreen::Options));
  Button* row = game.screens.vibrationToggle;
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(app.TapNode(row->GetNode()));
  app.Step();
  EXPECT_EQ(Prefs::GetInt("Vibration", 1), 0);
  EXPECT_FALSE(Haptics::Enabled());
  ASSERT_TRUE(app.TapNode(row->GetNode()));
  app.Step();
  EXPECT_TRUE(Haptics::Enabled());
}

TEST_F(PhoneTest, ADeviceThatCannotVibrateHasNoSwitch) {
  Device::Install({});
  ASSERT_TRUE(Open(GameScreen::Options));
  EXPECT_EQ(game.screens.vibrationToggle, nullptr);
  EXPECT_EQ(Scene::FindNode("Vibration", true), nullptr);
}

TEST_F(PhoneTest, TheScreenStaysAwakeWhileAStageRunsAndDimsWhenItIsPausedOrOver) {
  ASSERT_TRUE(Open(GameScreen::Stage));
  EXPECT_EQ(awake, std::vector<bool>{true});
  ASSERT_TRUE(app.TapNode(stage.hud.pause->GetNode()));
  app.RunFor(1.0);
  EXPECT_EQ(awake, (std::vector<bool>{true, false}));
  stage.core.game->UnPause();
  app.RunFor(1.0);
  EXPECT_EQ(awake, (std::vector<bool>{true, false, true}));
  stage.core.game->AddMoney(100000);
  StageManager::Instance()->EvaluateRequirement(RequirementType::BloodGeneric, 20);
  StageManager::Instance()->ValidateVictory();
  app.Step(2);
  EXPECT_EQ(awake, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace df::test
