// The contractor popup on the real stage scene: a slot monitor pressed while the seer waits
// holds the game ticks (not the time scale) and opens the popup on the slot's kind; the strip
// follows the stage's kinds; a paid summon changes the slot and closes; the dimmer closes too,
// but not while it still fades.

#include "SeerFixture.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/render/Text.h"
#include "platform/scene/Time.h"
#include "presentation/Dimmer.h"
#include "presentation/ImagePulse.h"
#include "presentation/UISpriteContainer.h"
#include "summoning/MinionSlider.h"
#include "summoning/UIPopup_ContractorPopup.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

class PopupFixture : public SeerFixture {
 protected:
  /// A stage that waits for a purchase, offering _kinds.
  void PlayWaiting(std::initializer_list<MinionType> _kinds, int _money = 300) {
    StageData data = MakeStage();
    data.m_InitialMoney = _money;
    data.m_AvailableMinionsInStage.fill(false);
    for (MinionType kind : _kinds) data.m_AvailableMinionsInStage[static_cast<size_t>(kind)] = true;
    RunTicks(1);  // right after a tick: the popup holds the ticks before any income comes
    Play(data);
    app.Step();
    ASSERT_EQ(seer->State(), Seer::Waiting);
  }

  /// Presses slot monitor _slot and waits for the popup's dimmer to finish fading in.
  void OpenSlot(int _slot) {
    ASSERT_TRUE(app.TapNode(stage.seer.monitors[static_cast<size_t>(_slot)]->GetNode()));
    ASSERT_TRUE(stage.seer.popup->m_CurrentlyOpen);
    app.RunFor(0.4);
  }

  UIPopup_ContractorPopup* ui() const { return stage.seer.popupUI; }
  MinionButtonController* Button(MinionType _kind) const { return stage.seer.buttons[static_cast<size_t>(_kind)]; }
  std::string Text(std::string_view _key, int _index) const { return texts->GetText(_key, _index); }
};

TEST_F(PopupFixture, APressedSlotHoldsTheTicksAndAPaidSummonChangesTheSlot) {
  PlayWaiting({MinionType::Generic, MinionType::PremiumHunchback, MinionType::PremiumMonk});
  Recorder<bool> shown(seer->OnDisplayingMonitorPopup);
  OpenSlot(1);
  EXPECT_EQ(shown.Values(), std::vector<bool>{true});
  EXPECT_TRUE(TickManager::Instance()->m_OnPause);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  // The slot's own kind is focused: already selected, no button.
  EXPECT_EQ(ui()->m_CurSelSlot, 1);
  EXPECT_EQ(ui()->m_MinionName->m_Text, Text(TextKey::MinionName, 0));
  EXPECT_EQ(ui()->m_StatusMessage->m_Text, Text(TextKey::AlreadySelected, 0));
  EXPECT_FALSE(stage.seer.summonButton->m_Interactable);
  EXPECT_EQ(ui()->m_MoneyTxt->m_Text, "300");

  // No tick while the popup is open, though scaled time runs on.
  const int stageTicks = rules->m_CurStageTicks;
  app.RunFor(3.0);
  EXPECT_EQ(rules->m_CurStageTicks, stageTicks);

  // Focus the monk: its name, description, search time and per-level table.
  ASSERT_TRUE(app.TapNode(Button(MinionType::PremiumMonk)->GetNode()));
  EXPECT_EQ(ui()->m_CurFocusedMinion, 2);
  EXPECT_EQ(ui()->m_MinionName->m_Text, Text(TextKey::MinionName, 2));
  EXPECT_EQ(ui()->m_MinionDescription->m_Text, Text(TextKey::MinionDesc, 2));
  EXPECT_EQ(ui()->m_SummonTime->m_Text, "10");
  EXPECT_EQ(ui()->m_CollectUpgrades[3]->m_Text, "55");
  EXPECT_EQ(ui()->m_FaithUpgrades[0]->m_Text, "10");
  EXPECT_NE(ui()->m_LevelHeaders[1]->m_Text.find('2'), std::string::npos);
  EXPECT_EQ(ui()->m_SummonBtnCost->m_Text, "20");
  EXPECT_TRUE(stage.seer.summonButton->m_Interactable);
  EXPECT_EQ(ui()->m_StatusMessage->m_Text, "");
  EXPECT_EQ(Button(MinionType::PremiumMonk)->m_ButtonBG->m_Sprite, UISpriteContainer::Instance()->m_SelectedBG);
  EXPECT_EQ(Button(MinionType::Generic)->m_ButtonBG->m_Sprite, UISpriteContainer::Instance()->m_UsableBG);

  ASSERT_TRUE(app.TapNode(stage.seer.summonButton->GetNode()));
  EXPECT_EQ(game->Money(), 280);
  EXPECT_EQ(seer->GetMinionID(1), MinionType::PremiumMonk);
  EXPECT_EQ(stage.seer.monitors[1]->m_MinionType, MinionType::PremiumMonk);
  EXPECT_TRUE(stage.seer.monitors[1]->m_Pulse->m_IsPulsing);
  EXPECT_FALSE(stage.seer.popup->m_CurrentlyOpen);
  EXPECT_FALSE(TickManager::Instance()->m_OnPause);
  EXPECT_EQ(shown.Values(), (std::vector<bool>{true, false}));
  const int before = rules->m_CurStageTicks;
  RunTicks(2);
  EXPECT_EQ(rules->m_CurStageTicks, before + 2);

  // The next round searches for the monk in slot 1.
  app.RunFor(0.4);
  ASSERT_TRUE(app.TapNode(stage.seer.dispenser->GetNode()));
  ASSERT_TRUE(RunToSearching());
  EXPECT_EQ(Screen(1)->m_MinionType, MinionType::PremiumMonk);
  EXPECT_EQ(Screen(1)->m_TotalSearchTicks, 10);
}

TEST_F(PopupFixture, TheStripSpreadsFewKindsAndScrollsMany) {
  PlayWaiting({MinionType::Generic, MinionType::PremiumMonk, MinionType::PremiumKing});
  OpenSlot(0);
  MinionSlider* slider = stage.seer.slider;
  ASSERT_FLOAT_EQ(slider->m_MinSliderHorizontalSize, 440.0f);
  // (440 - 3 x 70) / 4 = 57.5, truncated.
  EXPECT_EQ(slider->m_SliderLayout->m_Padding.left, 57);
  EXPECT_FLOAT_EQ(slider->m_SliderLayout->m_Spacing, 57.0f);
  EXPECT_FLOAT_EQ(slider->m_SliderRect->SizeDelta().x, 440.0f);
  EXPECT_EQ(slider->m_SliderElement->m_MovementType, ScrollRect::MovementType::Clamped);
  EXPECT_EQ(Button(MinionType::PremiumKing)->GetStatus(), ItemStatus::Usable);
  EXPECT_EQ(Button(MinionType::PremiumRock)->GetStatus(), ItemStatus::Locked);
  EXPECT_FALSE(Button(MinionType::PremiumRock)->m_ButtonBG->IsEnabled());
  seer->ClosePopup();
  app.RunFor(0.4);

  StageData data = MakeStage();
  data.m_AvailableMinionsInStage.fill(false);
  for (int kind = 0; kind < 7; ++kind) data.m_AvailableMinionsInStage[static_cast<size_t>(kind)] = true;
  Play(data);
  app.Step();
  OpenSlot(0);
  EXPECT_EQ(slider->m_SliderLayout->m_Padding.left, 0);
  EXPECT_FLOAT_EQ(slider->m_SliderLayout->m_Spacing, 5.0f);
  EXPECT_FLOAT_EQ(slider->m_SliderRect->SizeDelta().x, 7 * 70.0f + 6 * 5.0f);
  EXPECT_EQ(slider->m_SliderElement->m_MovementType, ScrollRect::MovementType::Elastic);
}

TEST_F(PopupFixture, PricesFollowTheRealCostAndShortMoneyBuysNothing) {
  PlayWaiting({MinionType::Generic, MinionType::PremiumMonk}, 12);
  seer->SetupSlot(0, static_cast<int>(MinionType::PremiumMonk), false);
  OpenSlot(0);
  // Generic is shown as free, and the button still follows its real price (5).
  ASSERT_TRUE(app.TapNode(Button(MinionType::Generic)->GetNode()));
  EXPECT_EQ(ui()->m_SummonBtnCost->m_Text, Text(TextKey::Free, 0));
  EXPECT_TRUE(stage.seer.summonButton->m_Interactable);
  game->SetMoney(4);
  ASSERT_TRUE(app.TapNode(Button(MinionType::Generic)->GetNode()));
  EXPECT_FALSE(stage.seer.summonButton->m_Interactable);
  // A press that still reaches the summon spends nothing and keeps the popup open.
  ui()->OnSummonClick();
  EXPECT_EQ(game->Money(), 4);
  EXPECT_EQ(seer->GetMinionID(0), MinionType::PremiumMonk);
  EXPECT_TRUE(stage.seer.popup->m_CurrentlyOpen);
  EXPECT_TRUE(TickManager::Instance()->m_OnPause);
}

TEST_F(PopupFixture, ASlotOfAKindTheStageLacksShowsASilhouetteAndTheLockedText) {
  PlayWaiting({MinionType::Generic});
  seer->SetupSlot(2, static_cast<int>(MinionType::PremiumKing), false);
  OpenSlot(2);
  EXPECT_EQ(ui()->m_MinionIcon->m_Color.r, 0.0f);
  EXPECT_EQ(ui()->m_MinionIcon->m_Color.a, 1.0f);
  EXPECT_EQ(ui()->m_MinionDescription->m_Text, "");
  EXPECT_EQ(ui()->m_StatusMessage->m_Text, Text(TextKey::Locked, 0));
  EXPECT_FALSE(stage.seer.summonButton->m_Interactable);
}

TEST_F(PopupFixture, TheDimmerClosesThePopupOnlyOnceItHasFaded) {
  PlayWaiting({MinionType::Generic, MinionType::PremiumMonk});
  ASSERT_TRUE(app.TapNode(stage.seer.monitors[3]->GetNode()));
  // The window covers the dimmer's middle: press it over the guillotine's place at the bottom.
  Vector2 bottom;
  ASSERT_TRUE(app.ScreenPointOf(stage.zones[2], bottom));
  // Still fading in: the press is refused and the ticks stay held.
  app.Tap(bottom);
  EXPECT_TRUE(stage.seer.popup->m_CurrentlyOpen);
  EXPECT_TRUE(TickManager::Instance()->m_OnPause);
  app.RunFor(0.4);
  app.Tap(bottom);
  EXPECT_FALSE(stage.seer.popup->m_CurrentlyOpen);
  EXPECT_FALSE(TickManager::Instance()->m_OnPause);
  EXPECT_EQ(seer->GetMinionID(3), MinionType::Generic);
  // A press on a monitor while the popup still fades out opens nothing and holds nothing.
  app.TapNode(stage.seer.monitors[3]->GetNode());
  EXPECT_FALSE(stage.seer.popup->m_CurrentlyOpen);
  EXPECT_FALSE(TickManager::Instance()->m_OnPause);
}

TEST_F(PopupFixture, BlockedSelectionAndSearchingKeepTheMonitorsShut) {
  StageData data = MakeStage();
  data.m_BlockCharacterSelection = true;
  Play(data);
  app.Step();
  EXPECT_NE(stage.seer.monitors[0]->State(), MonitorState::Interactable);
  EXPECT_FALSE(stage.seer.monitors[0]->m_MonitorBtn->m_Interactable);
  app.TapNode(stage.seer.monitors[0]->GetNode());
  EXPECT_FALSE(stage.seer.popup->m_CurrentlyOpen);
  EXPECT_TRUE(stage.seer.dispenser->m_Interactable);

  data.m_BlockCharacterSelection = false;
  Play(data);
  app.Step();
  EXPECT_EQ(stage.seer.monitors[0]->State(), MonitorState::Interactable);
  ASSERT_TRUE(app.TapNode(stage.seer.dispenser->GetNode()));
  EXPECT_EQ(stage.seer.monitors[0]->State(), MonitorState::NonInteractable);
  app.TapNode(stage.seer.monitors[0]->GetNode());
  EXPECT_FALSE(stage.seer.popup->m_CurrentlyOpen);
}

}  // namespace
}  // namespace df::test
