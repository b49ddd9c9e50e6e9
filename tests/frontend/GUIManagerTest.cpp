#include "frontend/GUIManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "HudFixture.h"
#include "audio/AudioFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "presentation/UISpriteContainer.h"

namespace df::test {

namespace {

constexpr Color kWhite = Color::White();

// Builds a stage with _count requirements whose types and targets all differ. For 3 the types are
// 0, 2 and 3 with targets 10, 20 and 30; type 1 is skipped.
StageData StageWith(int _count) {
  StageData data;
  data.m_StageTicks = 100;
  data.m_SilverTick = 40;
  data.m_BronzeTick = 70;
  for (int i = 0; i < _count; ++i) {
    // Money first, then bloods of different kinds.
    data.m_Requirements.push_back({.m_ReqType = static_cast<RequirementType>(i == 0 ? 0 : i + 1), .m_Value = 10 * (i + 1)});
  }
  return data;
}

}  // namespace

// --- layout by requirement count -----------------------------------------------------------------

struct LayoutCase {
  // The count is both the input and the key to the expected numbers: cell is the grid cell size,
  // scale the local scale of each used row.
  int count;
  Vector2 cell;
  float scale;
};

class HudLayoutTest : public HudTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(HudLayoutTest, RowsAndGridsTakeTheSizesForTheirCount) {
  const LayoutCase c = GetParam();
  Play(StageWith(c.count));
  // Starting the stage sets the cell sizes, but node sizes and positions are read below, and those
  // need a layout pass first.
  app.Step();  // the grids lay out

  // The rows and their feedback end points sit in two separate grids that must match, or an effect
  // would land beside its row. Three requirements make both 3 × 150 = 450 wide and 50 high.
  for (GridLayoutGroup* grid : {gui->m_LayoutGroup, gui->m_FeedbackLayoutGroup}) {
    EXPECT_FLOAT_EQ(grid->m_CellSize.x, c.cell.x);
    EXPECT_FLOAT_EQ(grid->m_CellSize.y, c.cell.y);
    EXPECT_FLOAT_EQ(grid->GetNode()->Size().x, static_cast<float>(c.count) * c.cell.x);
    EXPECT_FLOAT_EQ(grid->GetNode()->Size().y, c.cell.y);
  }
  // Goes over all the row slots, not just the used ones, so that leftovers are checked too.
  for (int i = 0; i < GUIManager::kMaxRequirements; ++i) {
    SCOPED_TRACE(i);
    const bool used = i < c.count;
    EXPECT_EQ(Row(i)->IsVisible(), used);
    EXPECT_FLOAT_EQ(Row(i)->GetNode()->LocalScale().x, used ? c.scale : 1.0f);
    // A slot without a requirement is left out of the layout; otherwise it would take a cell and
    // push the used rows off centre.
    EXPECT_EQ(gui->m_FeedbackEndPoints[static_cast<size_t>(i)]->m_IgnoreLayout, !used);
    EXPECT_EQ(Row(i)->m_LayoutElement->m_IgnoreLayout, !used);
    // With two requirements the cells are 165 wide, so the centres lie at 82.5 and 247.5.
    if (used) {
      // Side by side in the grid, each row centred in its cell, the end point over its row.
      EXPECT_FLOAT_EQ(Row(i)->GetNode()->AnchoredPosition().x, (static_cast<float>(i) + 0.5f) * c.cell.x);
      EXPECT_FLOAT_EQ(Row(i)->GetNode()->Size().x, c.cell.x);
      EXPECT_FLOAT_EQ(gui->m_FeedbackEndPoints[static_cast<size_t>(i)]->GetNode()->AnchoredPosition().x,
                      Row(i)->GetNode()->AnchoredPosition().x);
      EXPECT_TRUE(Row(i)->m_Text->IsEnabled());
    } else {
      EXPECT_FALSE(Row(i)->m_Text->IsEnabled());
      EXPECT_FALSE(Row(i)->m_Icon->IsEnabled());
    }
  }
  // The widest layout still fits the portrait screen.
  const Rect block = gui->m_LayoutGroup->GetNode()->WorldRect();
  // The world rectangle includes the scale of the parents. Five cells of 120 make 600 local units,
  // more than the 540 of the screen, so the block fits only because it is drawn smaller.
  EXPECT_GE(block.x, 0.0f);
  EXPECT_LE(block.x + block.width, 540.0f);
}

// The count also names each case, and gtest needs those names to be unique, so a second case with
// the same count would clash.
INSTANTIATE_TEST_SUITE_P(Counts, HudLayoutTest,
                         ::testing::Values(LayoutCase{1, {180, 60}, 1.4f}, LayoutCase{2, {165, 55}, 1.3f},
                                           LayoutCase{3, {150, 50}, 1.2f}, LayoutCase{4, {135, 45}, 1.1f},
                                           LayoutCase{5, {120, 40}, 1.0f}),
                         [](const auto& _info) { return std::to_string(_info.param.count) + "Requirements"; });

// --- rows: icons and progress --------------------------------------------------------------------

TEST_F(HudTest, RowsTakeTheStageRequirementsIconsAndProgress) {
  // The order is mixed on purpose: rows follow the order of the list, while icons are looked up by
  // requirement type.
  Play(MakeStage({{RequirementType::BloodSoldier, 6}, {RequirementType::Money, 20}, {RequirementType::BloodGeneric, 0}}));
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  ASSERT_NE(pictures, nullptr);
  EXPECT_EQ(Row(0)->m_Icon->m_Sprite, pictures->m_RequirementIcons[static_cast<size_t>(RequirementType::BloodSoldier)]);
  EXPECT_EQ(Row(1)->m_Icon->m_Sprite, pictures->m_RequirementIcons[0]);
  EXPECT_NE(Row(0)->m_Icon->m_Sprite, Row(1)->m_Icon->m_Sprite);
  EXPECT_FLOAT_EQ(Row(0)->m_Icon->GetNode()->Size().x, 48.0f);  // natural size
  EXPECT_EQ(TextOf(Row(0)->m_Text), "0/6");
  EXPECT_EQ(Row(0)->m_Text->m_Color, kWhite);
  // A target of 0 reads complete at once, in the complete colour.
  EXPECT_EQ(TextOf(Row(2)->m_Text), "0/0");
  EXPECT_EQ(Row(2)->m_Text->m_Color, Row(2)->m_CompleteColor);
  EXPECT_NE(Row(2)->m_CompleteColor, kWhite);
}

TEST_F(HudTest, MoneyCounterAndMoneyRowFollowEveryChange) {
  // The blood requirement stays unmet, so reaching 20 money does not win the stage and the later
  // steps can still run.
  Play(MakeStage({{RequirementType::Money, 20}, {RequirementType::BloodGeneric, 5}}));
  struct Step {
    int add;
    const char* counter;
    const char* row;
    bool complete;
  };
  // The row shows the raw amount: above the target it reads complete; spending can undo that.
  for (const Step& s : std::vector<Step>{{12, "12", "12/20", false}, {8, "20", "20/20", true}, {5, "25", "20/20", true},
                                         {-10, "15", "15/20", false}}) {
    SCOPED_TRACE(s.counter);
    // SpendMoney takes a positive amount, hence the sign change for the step of -10.
    if (s.add > 0) core.game->AddMoney(s.add); else core.game->SpendMoney(-s.add);
    EXPECT_EQ(TextOf(hud.money->m_CoinStackTxt), s.counter);
    EXPECT_EQ(TextOf(Row(0)->m_Text), s.row);
    EXPECT_EQ(Row(0)->m_Text->m_Color, s.complete ? Row(0)->m_CompleteColor : kWhite);
  }
  EXPECT_EQ(TextOf(Row(1)->m_Text), "0/5");  // a blood row is not touched by money
  // The fraction is cut off, not rounded: 12.9 shows as 12.
  gui->UpdateMoneyTxt(12.9f);
  EXPECT_EQ(TextOf(hud.money->m_CoinStackTxt), "12");
}

TEST_F(HudTest, StartingMoneyAndFaithShowFromTheSetUp) {
  StageData data = MakeStage({{RequirementType::Money, 50}});
  data.m_InitialMoney = 30;
  data.m_InitialFaith = 7;
  // Both counters are filled by the set-up alone; they are read here before StartGame runs.
  core.game->SetupStageData(data);
  EXPECT_EQ(TextOf(hud.money->m_CoinStackTxt), "30");
  EXPECT_EQ(TextOf(hud.faith->m_CoinStackTxt), "7");
  core.game->StartGame();
  EXPECT_EQ(TextOf(Row(0)->m_Text), "30/50");  // the first evaluation shows the money held
  core.game->AddFaithPoints(5);
  EXPECT_EQ(TextOf(hud.faith->m_CoinStackTxt), "12");
  // Only 12 faith points are held, so spending 20 stops at 0 and does not go negative.
  core.game->SpendFaithPts(20);
  EXPECT_EQ(TextOf(hud.faith->m_CoinStackTxt), "0");
}

TEST_F(HudTest, BloodRowsCountSoulBySoulPastTheirTarget) {
  Play(MakeStage({{RequirementType::BloodGeneric, 3}, {RequirementType::BloodKing, 2}}));
  UIRequirementUnit* row = Row(0);
  // AddValue builds on what the row holds: 2 and 2 make 4, and just the text is limited to the
  // target of 3.
  row->AddValue(2);
  EXPECT_EQ(TextOf(row->m_Text), "2/3");
  row->AddValue(2);
  EXPECT_EQ(row->m_CurValue, 4);  // kept internally
  EXPECT_EQ(TextOf(row->m_Text), "3/3");
  EXPECT_EQ(row->m_Text->m_Color, row->m_CompleteColor);
  // SetValue replaces the held value instead of adding to it, and dropping below the target takes
  // the complete colour away again.
  row->SetValue(1);
  EXPECT_EQ(TextOf(row->m_Text), "1/3");
  EXPECT_EQ(row->m_Text->m_Color, kWhite);
  // Unknown rows are ignored.
  gui->UpdateRequirementTxt(7, 3);
  gui->UpdateRequirementTxt(-1, 3);
  // Every row flashes and reads complete.
  gui->GlobalFullJazzyFx();
  EXPECT_EQ(TextOf(Row(0)->m_Text), "3/3");
  EXPECT_EQ(TextOf(Row(1)->m_Text), "2/2");
  EXPECT_EQ(Row(1)->m_BGAnim->CurAnimID(), 1);
  EXPECT_NE(Row(1)->m_BGAnim->m_Key, 0);
}

TEST_F(HudTest, ANewStageResetsTheRows) {
  Play(MakeStage({{RequirementType::BloodGeneric, 3}}));
  Row(0)->AddValue(2);
  // The first stage is ended before the next is set up. Row 0 must lose its 2 souls and take the
  // new target, and row 1, unused until now, must come into use.
  core.game->EndGame(EndType::TimeOut);
  Play(MakeStage({{RequirementType::BloodGeneric, 4}, {RequirementType::BooldMonk, 1}}));
  EXPECT_EQ(TextOf(Row(0)->m_Text), "0/4");
  EXPECT_EQ(TextOf(Row(1)->m_Text), "0/1");
}

// --- counters and income -------------------------------------------------------------------------

struct IncomeCase {
  // shown is about the income labels only; the texts are expected even when the label is hidden,
  // as at level 0.
  int level;
  bool shown;
  const char* fortune;
  const char* faith;
};

class HudIncomeTest : public HudTest, public ::testing::WithParamInterface<IncomeCase> {};

TEST_P(HudIncomeTest, IncomeLabelsReadThePerTickRateOfTheLevel) {
  const IncomeCase c = GetParam();
  MakeMachine(ServantIds::kFortune, c.level);
  MakeMachine(ServantIds::kFaith, c.level);
  Play(MakeStage({{RequirementType::Money, 100}}));
  EXPECT_TRUE(hud.money->m_CoinStackTxt->IsEnabled());
  EXPECT_EQ(hud.money->m_CoinRatioTxt->IsEnabled(), c.shown);
  EXPECT_EQ(TextOf(hud.money->m_CoinRatioTxt), c.fortune);
  // The faith counter is there only while the truck is bought.
  EXPECT_EQ(hud.faith->m_CoinStackTxt->IsEnabled(), c.level > 0);
  EXPECT_EQ(hud.faith->m_CoinIcon->IsEnabled(), c.level > 0);
  EXPECT_EQ(hud.faith->m_CoinRatioTxt->IsEnabled(), c.shown);
  EXPECT_EQ(TextOf(hud.faith->m_CoinRatioTxt), c.faith);
}

// The game manager's rates: vault {1, 1, 3, 6}, truck {0, 1, 3, 6}.
INSTANTIATE_TEST_SUITE_P(Levels, HudIncomeTest,
                         ::testing::Values(IncomeCase{0, false, "( +1 )", "( +0 )"}, IncomeCase{1, true, "( +1 )", "( +1 )"},
                                           IncomeCase{2, true, "( +3 )", "( +3 )"}, IncomeCase{3, true, "( +6 )", "( +6 )"}),
                         [](const auto& _info) { return "Level" + std::to_string(_info.param.level); });

TEST_F(HudTest, BuyingTheTruckBringsUpTheFaithCounter) {
  MachineProbe* truck = MakeMachine(ServantIds::kFaith, 0);
  Play(MakeStage({{RequirementType::Money, 100}}));
  EXPECT_FALSE(hud.faith->m_CoinStackTxt->IsEnabled());
  // As the truck does when it is bought and upgraded, through the machines' view of the display.
  ServantHud* display = Seam<ServantHud>::Get();
  ASSERT_EQ(display, static_cast<ServantHud*>(gui));
  truck->m_Level = 1;
  display->UpdateFaithRatio(truck->m_Level);
  display->ShowFaithUI(true);
  EXPECT_TRUE(hud.faith->m_CoinStackTxt->IsEnabled());
  EXPECT_EQ(TextOf(hud.faith->m_CoinRatioTxt), "( +1 )");
  truck->m_Level = 2;
  display->UpdateFaithRatio(truck->m_Level);
  EXPECT_EQ(TextOf(hud.faith->m_CoinRatioTxt), "( +3 )");
  // The next show (a new stage start) reads the truck's level.
  gui->ShowGameplayUI(false);
  gui->ShowGameplayUI(true);
  EXPECT_TRUE(hud.faith->m_CoinStackTxt->IsEnabled());
}

TEST_F(HudTest, StageStartsWithTheStageStartingLevelsWhenNoMachineTellsThem) {
  StageData data = MakeStage({{RequirementType::Money, 100}});
  // With no machine registered, the levels come from the stage data: fortune level 2 gives +3, and
  // faith level 0 keeps the faith counter hidden.
  data.m_ServantFortuneLvl = 2;
  data.m_ServantFaithLvl = 0;
  Play(data);
  EXPECT_EQ(TextOf(hud.money->m_CoinRatioTxt), "( +3 )");
  EXPECT_TRUE(hud.money->m_CoinRatioTxt->IsEnabled());
  EXPECT_FALSE(hud.faith->m_CoinStackTxt->IsEnabled());
}

TEST_F(HudTest, CoinRatioFormats) {
  hud.money->SetCoinRatio(12);
  EXPECT_EQ(TextOf(hud.money->m_CoinRatioTxt), "( +12 )");
  hud.money->SetCoinRatio(0);
  EXPECT_EQ(TextOf(hud.money->m_CoinRatioTxt), "( +0 )");
  // A negative rate clears the label, whereas 0 is still written out as ( +0 ).
  hud.money->SetCoinRatio(-1);
  EXPECT_EQ(TextOf(hud.money->m_CoinRatioTxt), "");
  // The income label is optional, so both SetCoinRatio and ShowRatio have to cope with a null one.
  hud.money->m_CoinRatioTxt = nullptr;
  hud.money->SetCoinRatio(5);  // no label: nothing to write
  hud.money->ShowRatio(true);
}

// --- shown and hidden through the stage ----------------------------------------------------------

TEST_F(HudTest, DisplayHidesAtSetUpAndComesUpWithTheStart) {
  MakeMachine(ServantIds::kFaith, 1);
  core.game->SetupStageData(MakeStage({{RequirementType::Money, 10}, {RequirementType::BloodGeneric, 2}}));
  EXPECT_FALSE(hud.money->m_CoinStackTxt->IsEnabled());
  EXPECT_FALSE(hud.faith->m_CoinStackTxt->IsEnabled());
  EXPECT_FALSE(hud.pause->m_Interactable);
  EXPECT_FALSE(hud.pause->Get<Image>()->IsEnabled());
  EXPECT_FALSE(Row(0)->IsVisible());
  core.game->StartGame();
  EXPECT_TRUE(hud.money->m_CoinStackTxt->IsEnabled());
  EXPECT_TRUE(hud.faith->m_CoinStackTxt->IsEnabled());
  EXPECT_TRUE(hud.pause->m_Interactable);
  EXPECT_TRUE(hud.pause->Get<Image>()->IsEnabled());
  EXPECT_TRUE(Row(0)->IsVisible() && Row(1)->IsVisible());
}

TEST_F(HudTest, AWinKeepsTheRequirementsUpUntilTheResults) {
  // Money is the sole requirement, so meeting it wins the stage at once.
  Play(MakeStage({{RequirementType::Money, 10}}));
  core.game->AddMoney(10);  // the money requirement is met: victory
  ASSERT_TRUE(core.game->IsGameOver());
  EXPECT_FALSE(hud.money->m_CoinStackTxt->IsEnabled());
  EXPECT_FALSE(hud.pause->m_Interactable);
  EXPECT_TRUE(Row(0)->IsVisible());
  EXPECT_EQ(TextOf(Row(0)->m_Text), "10/10");
  // The fixture opens the victory popup after 3.0 seconds; 3.1 lands just past it.
  app.RunFor(3.1);  // the results open
  EXPECT_FALSE(Row(0)->IsVisible());
}

TEST_F(HudTest, ATimeOutHidesEverything) {
  // Five ticks in all, with silver and bronze lost at 2 and 3. The target of 10 is never earned,
  // so time runs out and, unlike after a win, the rows go at once.
  Play(MakeStage({{RequirementType::Money, 10}}, 5, 2, 3));
  ASSERT_TRUE(RunToTick(5));
  EXPECT_TRUE(core.game->IsGameOver());
  EXPECT_FALSE(hud.money->m_CoinStackTxt->IsEnabled());
  EXPECT_FALSE(Row(0)->IsVisible());
  EXPECT_FALSE(hud.pause->m_Interactable);
}

// --- the time bar --------------------------------------------------------------------------------

TEST_F(HudTest, TimeBarIsHiddenUntilTheStageStarts) {
  GodBar* bar = hud.timeBar;
  // Guards the loops below, which would pass without checking anything on an empty list.
  ASSERT_FALSE(bar->m_VisualComponents.empty());
  for (Image* image : bar->m_VisualComponents) EXPECT_FALSE(image->IsEnabled());
  Play(MakeStage({{RequirementType::Money, 10}}));
  for (Image* image : bar->m_VisualComponents) EXPECT_TRUE(image->IsEnabled());
  EXPECT_FLOAT_EQ(bar->m_Filler->m_FillAmount, 1.0f);
}

TEST_F(HudTest, TimeBarDrainsAndLosesItsMedalsOnTheirTicks) {
  GodBar* bar = hud.timeBar;
  // 10 ticks: silver from tick 4, bronze from tick 7.
  Play(MakeStage({{RequirementType::Money, 1000}}, 10, 4, 7));
  EXPECT_FLOAT_EQ(bar->m_MaxBarSize, 358.0f);  // measured from the track
  // A marker sits where the filler's end will be on its tick, at width × (1 - tick / limit).
  // Silver: 358 × (1 - 4/10) = 214.8; bronze: 358 × (1 - 7/10) = 107.4. Gold stays at the full
  // width.
  EXPECT_NEAR(bar->m_SilverPoint.m_FrontAnim->GetNode()->AnchoredPosition().x, 358.0f * 0.6f, 1e-3f);
  EXPECT_NEAR(bar->m_SilverPoint.m_BGAnim->GetNode()->AnchoredPosition().x, 358.0f * 0.6f, 1e-3f);
  EXPECT_NEAR(bar->m_BronzePoint.m_FrontAnim->GetNode()->AnchoredPosition().x, 358.0f * 0.3f, 1e-3f);
  EXPECT_FLOAT_EQ(bar->m_GoldPoint.m_FrontAnim->GetNode()->AnchoredPosition().x, 358.0f);
  for (const MedalPoint* p : {&bar->m_GoldPoint, &bar->m_SilverPoint, &bar->m_BronzePoint}) {
    // Animation 0 is the look of a medal still held, 1 that of a lost one; front and background
    // switch together.
    EXPECT_EQ(p->m_FrontAnim->CurAnimID(), 0);
    EXPECT_EQ(p->m_BGAnim->CurAnimID(), 0);
  }
  ASSERT_TRUE(RunToTick(3));
  // After 3 of 10 ticks the fill is 0.7, still above the silver marker's 0.6, so gold holds for
  // one more tick.
  EXPECT_NEAR(bar->m_Filler->m_FillAmount, 0.7f, 1e-5f);
  EXPECT_EQ(bar->m_GoldPoint.m_FrontAnim->CurAnimID(), 0);
  ASSERT_TRUE(RunToTick(4));
  // The filler's end has reached the silver marker: gold is lost.
  EXPECT_NEAR(bar->m_Filler->m_FillAmount * bar->m_MaxBarSize,
              bar->m_SilverPoint.m_FrontAnim->GetNode()->AnchoredPosition().x, 1e-3f);
  EXPECT_EQ(bar->m_GoldPoint.m_FrontAnim->CurAnimID(), 1);
  EXPECT_EQ(bar->m_GoldPoint.m_BGAnim->CurAnimID(), 1);
  EXPECT_EQ(bar->m_SilverPoint.m_FrontAnim->CurAnimID(), 0);
  app.RunFor(0.5);  // the lost look settles
  // Compared with silver, which is still held, so the two pictures have to differ by now.
  EXPECT_NE(bar->m_GoldPoint.m_FrontAnim->Get<Image>()->m_Sprite, bar->m_SilverPoint.m_FrontAnim->Get<Image>()->m_Sprite);
  // Each medal is lost at the next one's tick: gold at 4, silver at 7, while bronze still stands.
  ASSERT_TRUE(RunToTick(7));
  EXPECT_EQ(bar->m_SilverPoint.m_FrontAnim->CurAnimID(), 1);
  EXPECT_EQ(bar->m_BronzePoint.m_FrontAnim->CurAnimID(), 0);
  ASSERT_TRUE(RunToTick(10));
  // Time-out: the bar empties and closes.
  EXPECT_FLOAT_EQ(bar->m_Filler->m_FillAmount, 0.0f);
  for (Image* image : bar->m_VisualComponents) EXPECT_FALSE(image->IsEnabled());
}

TEST_F(HudTest, LongScreensMoveTheBarAndTheRowsDown) {
  // Positions are taken first because the call shifts each part from where it stands, by 15 for
  // the bar and 10 for the rows.
  const Vector3 bar = gui->m_TimeBarRectT->LocalPosition();
  const Vector3 rows = gui->m_RequirementsRectT->LocalPosition();
  const Vector3 ends = gui->m_RequireEndRectT->LocalPosition();
  gui->MakeLSAdaptations();
  EXPECT_FLOAT_EQ(gui->m_TimeBarRectT->LocalPosition().y, bar.y - 15.0f);
  EXPECT_FLOAT_EQ(gui->m_TimeBarRectT->LocalPosition().x, bar.x);
  EXPECT_FLOAT_EQ(gui->m_TimeBarRectT->LocalScale().x, 0.95f);
  EXPECT_FLOAT_EQ(gui->m_TimeBarRectT->LocalScale().z, 0.95f);
  EXPECT_FLOAT_EQ(gui->m_RequirementsRectT->LocalPosition().y, rows.y - 10.0f);
  // The feedback end points move by the same 10 as the rows, so effects still finish over them.
  EXPECT_FLOAT_EQ(gui->m_RequireEndRectT->LocalPosition().y, ends.y - 10.0f);
}

// --- the pause button ----------------------------------------------------------------------------

TEST_F(HudTest, PauseButtonPausesTheStageWithARealTap) {
  // A target of 1000 with no income keeps the stage from being won while ticks are counted.
  Play(MakeStage({{RequirementType::Money, 1000}}, 100));
  ASSERT_TRUE(RunToTick(2));
  ASSERT_TRUE(app.TapNode(hud.pause->GetNode()));
  EXPECT_FLOAT_EQ(Time::Scale(), 0.0f);
  EXPECT_TRUE(core.game->m_PausePopup->m_CurrentlyOpen);
  // Read after the tap, so a tick that falls during the tap itself does not upset the comparison.
  const int ticks = core.rules->m_CurStageTicks;
  app.RunFor(3.0);  // frozen: no tick while paused
  EXPECT_EQ(core.rules->m_CurStageTicks, ticks);
  EXPECT_TRUE(core.game->m_PauseSetup);
  core.game->UnPause();
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  // One more tick shows that the clock goes on from the old count after the pause.
  ASSERT_TRUE(RunToTick(ticks + 1));
}

TEST_F(HudTest, PauseButtonDoesNothingWhileTheDisplayIsDown) {
  core.game->SetupStageData(MakeStage({{RequirementType::Money, 10}}));
  // The result of the tap is left unchecked because a button that is down may not take it; what
  // counts is that time keeps running.
  app.TapNode(hud.pause->GetNode());
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  EXPECT_FALSE(core.game->m_PausePopup->m_CurrentlyOpen);
  core.game->StartGame();
  core.game->AddMoney(10);  // won: the display comes down
  app.TapNode(hud.pause->GetNode());
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

}  // namespace df::test

// --- sounds --------------------------------------------------------------------------------------

namespace df::test {

class HudSoundTest : public HudTest {
 protected:
  // The base set-up comes first, as the audio rig is built into its scene. The debug flag makes
  // the manager log each sound it plays, which Effects() relies on, and the log is cleared last to
  // drop the lines from building.
  void SetUp() override {
    HudTest::SetUp();
    rig = BuildAudio(scene());
    rig.manager->m_AllowDebugOfTracksAndSounds = true;
    app.Step();
    log().Clear();
  }
  std::vector<std::string> Effects() {
    std::vector<std::string> lines;
    for (const LogLine& l : log().Lines()) {
      // rfind with position 0 can match only at the start of the line, so this is a prefix test.
      if (l.text.rfind("Playing SFX", 0) == 0) lines.push_back(l.text);
    }
    return lines;
  }
  AudioRig rig;
};

TEST_F(HudSoundTest, ARowFlashRingsTheSoulCollectedSound) {
  Play(MakeStage({{RequirementType::BloodGeneric, 3}, {RequirementType::BloodKing, 2}}));
  log().Clear();
  ServantHud* display = Seam<ServantHud>::Get();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->RequirementUnitCount(), 5);
  display->RequirementUnitSoul(1, 1);  // a soul lands on the second row
  EXPECT_EQ(Effects(), std::vector<std::string>{"Playing SFX: SOUL_COLLECTED"});
  EXPECT_EQ(TextOf(Row(1)->m_Text), "1/2");
  EXPECT_EQ(Row(1)->m_BGAnim->CurAnimID(), 1);
  display->RequirementUnitSoul(5, 1);  // no such row
  display->RequirementUnitSoul(-1, 1);
  EXPECT_EQ(Effects().size(), 1u);
}

TEST_F(HudSoundTest, ThePauseButtonClicks) {
  Play(MakeStage({{RequirementType::Money, 1000}}));
  log().Clear();
  ASSERT_TRUE(app.TapNode(hud.pause->GetNode()));
  EXPECT_FLOAT_EQ(Time::Scale(), 0.0f);
  int clicks = 0;
  for (const AudioSource* s : rig.sources->m_SFX_Source) {
    // Looks at the sources themselves instead of the log: exactly one must be playing the click,
    // even though the tap has just set the time scale to 0. The null check has to come before
    // Name(), since a source may hold no clip.
    clicks += s->IsPlaying() && s->Clip() != nullptr && s->Clip()->Name() == "BUTTON" ? 1 : 0;
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace df::test
