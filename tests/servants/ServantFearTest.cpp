// The fear guillotine: the pool filling to capacity, blood booked against the requirements
// (type + 1) with waste, the robot's trash, the sacrifice through the meter, victory by
// sacrifice, and a sacrifice that comes after the stage has ended.

#include "ServantsFixture.h"
#include "core/SaveDataManager.h"
#include "platform/base/PrefStore.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

using Entry = ServantFear::SacrificeSlot;

class ServantFearTest : public ServantsFixture {
 protected:
  /// Lets minions of these kinds and faith levels walk in.
  void Load(const StageData& _data, std::initializer_list<std::pair<MinionType, int>> _minions) {
    Play(_data);
    for (const auto& [type, level] : _minions) audience->SpawnMinion(type);
    WalkIn();
    int i = 0;
    for (const auto& [type, level] : _minions) ServantsFixture::Slot(i++)->m_FaithLvl = level;
  }
  /// A far money target keeps the stage going while blood is booked.
  static constexpr std::pair<RequirementType, int> kFarMoney{RequirementType::Money, 100000};
};

TEST_F(ServantFearTest, ThePoolFillsToCapacityAndBooksBloodOnTheKindsRequirement) {
  Load(Stage({kFarMoney, {RequirementType::BloodGeneric, 5}}, 0, 0, 1, 0),
       {{MinionType::Generic, 0}, {MinionType::Generic, 1}, {MinionType::Generic, 2}, {MinionType::Generic, 0}});
  Recorder<bool, bool> shown(fear->OnUIVisibility());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(DragTo(i, ServantIds::kFear));
  EXPECT_EQ(ServantsFixture::Slot(0)->m_State, MinionState::Away);
  // Capacity 3 at level 1; 1 + 2 + 3 fills the copy's 5 and the overshoot is lost.
  EXPECT_EQ(fear->m_SacrificePool, (std::vector<Entry>{{RequirementType::BloodGeneric, 1, 1, 0},
                                                      {RequirementType::BloodGeneric, 1, 2, 0},
                                                      {RequirementType::BloodGeneric, 1, 3, 0}}));
  EXPECT_EQ(fear->m_Requirements[1].CurValue(), 5);
  EXPECT_TRUE(fear->m_Requirements[1].m_Completed);
  EXPECT_EQ(rules->m_StageRequirements[1].CurValue(), 0);  // the stage hears of it at the sacrifice
  EXPECT_EQ(shown.Calls(), (std::vector<std::tuple<bool, bool>>{{true, false}}));  // the first entry only

  ASSERT_TRUE(DragTo(3, ServantIds::kFear));  // full: the zone is shut
  EXPECT_EQ(fear->PoolCount(), 3);
  EXPECT_EQ(ServantsFixture::Slot(3)->m_State, MinionState::Idle);

  ASSERT_TRUE(PressMeter());
  EXPECT_EQ(rules->m_StageRequirements[1].CurValue(), 5);
  EXPECT_FALSE(game->IsGameOver());
}

TEST_F(ServantFearTest, BloodNoRequirementTakesIsWaste) {
  Load(Stage({kFarMoney, {RequirementType::BloodGeneric, 1}}, 0, 0, 2, 0),
       {{MinionType::PremiumMonk, 1}, {MinionType::Obstacle, 0}, {MinionType::Generic, 0}, {MinionType::Generic, 2}});
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(DragTo(i, ServantIds::kFear));
  EXPECT_EQ(fear->m_SacrificePool,
            (std::vector<Entry>{{RequirementType::BooldMonk, -1, 0, 2},     // the stage asks no monk blood
                               {RequirementType::MAX, -1, 0, 1},           // a false worshipper is all waste
                               {RequirementType::BloodGeneric, 1, 1, 0},   // completes the requirement
                               {RequirementType::BloodGeneric, 1, 3, 3}}));  // complete before: all waste
}

TEST_F(ServantFearTest, ARobotBreaksEveryFreeSlot) {
  Load(Stage({kFarMoney}, 0, 0, 2, 0), {{MinionType::Generic, 0}, {MinionType::Generic, 0}, {MinionType::Terminator, 0}});
  Recorder<int> broken(fear->OnSlotBroken());
  Recorder<> robots(fear->OnTerminatorActivated);
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  ASSERT_TRUE(DragTo(1, ServantIds::kFear));
  ASSERT_TRUE(DragTo(2, ServantIds::kFear));
  // Capacity 5 at level 2: entries 2, 3 and 4 become trash.
  EXPECT_EQ(broken.Values(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(robots.Count(), 1);
  EXPECT_TRUE(fear->IsFull());
  EXPECT_EQ(fear->m_SacrificePool.back(), (Entry{RequirementType::MAX, -1, 0, 1}));
  EXPECT_EQ(machines.meter->m_Faces[4]->CurAnimID(), SacrificeMeter::Broken);
  EXPECT_EQ(machines.meter->m_Faces[1]->CurAnimID(), SacrificeMeter::Face);
}

TEST_F(ServantFearTest, ASacrificeStrikesTopDownFliesSoulsAndReopensAfterTheClosedPhase) {
  hud->rows = 2;
  Load(Stage({kFarMoney, {RequirementType::BloodGeneric, 9}}, 0, 0, 1, 0),
       {{MinionType::Generic, 1}, {MinionType::Generic, 0}});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  ASSERT_TRUE(DragTo(1, ServantIds::kFear));
  Recorder<bool> trigger(fear->OnSacrificeTrigger);
  Recorder<RequirementType> sacrificed(fear->OnMinionSacrificed);
  SacrificeMeter* meter = machines.meter;
  app.RunFor(0.4);  // the meter has faded in with the first entry
  EXPECT_EQ(meter->m_CanvasGroup->m_Alpha, 1.0f);
  ASSERT_TRUE(PressMeter());
  const double start = Time::Now();
  EXPECT_FALSE(fear->m_Interactable);
  EXPECT_EQ(rules->m_StageRequirements[1].CurValue(), 3);
  EXPECT_EQ(sacrificed.Values(), (std::vector<RequirementType>{RequirementType::BloodGeneric, RequirementType::BloodGeneric}));
  EXPECT_EQ(trigger.Values(), std::vector<bool>{false});

  // The meter strikes slot 2 (empty), then 1 and 0 (filled), every 0.4 s after a 0.4 s lead.
  app.RunUntil([&] { return meter->m_Faces[2]->CurAnimID() == SacrificeMeter::Hide && Time::Now() - start > 0.55; }, 2.0);
  EXPECT_EQ(trigger.Values(), (std::vector<bool>{false, true}));
  app.RunUntil([&] { return meter->m_Faces[0]->CurAnimID() == SacrificeMeter::Skull; }, 2.0);
  EXPECT_NEAR(Time::Now() - start, 0.2 + 1.2, 0.05);
  EXPECT_EQ(meter->m_Faces[1]->CurAnimID(), SacrificeMeter::Skull);
  // The meter fades out 0.8 s after the last strike.
  app.RunUntil([&] { return !meter->m_IsVisible; }, 2.0);
  EXPECT_NEAR(Time::Now() - start, 0.2 + 2.0, 0.05);
  // Every soul lands on its row: 2 + 1 of them.
  app.RunFor(2.0);
  EXPECT_EQ(hud->souls, (std::vector<int>{0, 3}));
  // A drop while the machine is closed sends the minion back.
  audience->SpawnMinion(MinionType::Generic);
  WalkIn();
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  EXPECT_EQ(ServantsFixture::Slot(0)->m_State, MinionState::Idle);
  EXPECT_EQ(fear->PoolCount(), 2);
  // Closed for the fear statue's 6 seconds at level 1, then open and empty.
  EXPECT_FALSE(fear->m_Interactable);
  app.RunUntil([&] { return fear->m_Interactable; }, 4.0);
  EXPECT_NEAR(Time::Now() - start, 6.0, 0.05);
  EXPECT_EQ(fear->PoolCount(), 0);
  EXPECT_EQ(fear->m_GuillotineAnim->CurAnimID(), ServantFear::Reopening);
  EXPECT_EQ(meter->m_Faces[0]->CurAnimID(), SacrificeMeter::Hide);
}

TEST_F(ServantFearTest, TheSacrificeThatCompletesTheStageWinsItAndClosesTheMachine) {
  Load(Stage({{RequirementType::BloodGeneric, 2}}, 0, 0, 1, 0), {{MinionType::Generic, 1}});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  ASSERT_TRUE(PressMeter());
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_EQ(hud->jazzy, 1);
  EXPECT_EQ(fear->m_GuillotineAnim->CurAnimID(), ServantFear::ClosedForGood);
  EXPECT_EQ(Prefs::GetInt("CC_1.1"), 1);
  EXPECT_EQ(save->GetMedal(0, 0), -1);  // the medal is the results popup's to store
}

TEST_F(ServantFearTest, ASacrificeAfterTheStageEndedCountsNothing) {
  // Blood for a stage that then runs out of time: the press comes too late.
  StageData data = Stage({{RequirementType::BloodGeneric, 2}}, 0, 0, 1, 0);
  data.m_StageTicks = 3;
  Load(data, {{MinionType::Generic, 1}});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  RunToTick(3);
  ASSERT_TRUE(game->IsGameOver());
  fear->OnClick(1);
  PressMeter();
  EXPECT_EQ(rules->m_StageRequirements[0].CurValue(), 0);
  EXPECT_EQ(Prefs::GetInt("CC_1.1"), 0);

  // A stage won by its money: a sacrifice pressed afterwards must not clear it a second time.
  Load(Stage({{RequirementType::Money, 20}, {RequirementType::BloodGeneric, 2}}, 0, 0, 1, 0), {{MinionType::Generic, 1}});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  ASSERT_TRUE(PressMeter());  // the blood is in, the money is not
  app.RunUntil([&] { return fear->m_Interactable; }, 8.0);
  game->AddMoney(20);
  ASSERT_TRUE(game->IsGameOver());
  EXPECT_EQ(Prefs::GetInt("CC_1.1"), 1);
  fear->OnClick(1);
  EXPECT_EQ(Prefs::GetInt("CC_1.1"), 1);
}

TEST_F(ServantFearTest, SoulsOfALeftStageLandOnNoRow) {
  hud->rows = 2;
  Load(Stage({kFarMoney, {RequirementType::BloodGeneric, 9}}, 0, 0, 1, 0), {{MinionType::Generic, 2}});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  ASSERT_TRUE(PressMeter());
  // The strikes begin; the player leaves for the next stage while the souls are in the air.
  app.RunUntil([&] { return machines.meter->m_Faces[0]->CurAnimID() == SacrificeMeter::Skull; }, 3.0);
  Play(Stage({kFarMoney, {RequirementType::BloodGeneric, 9}}, 0, 0, 1, 0));
  app.RunFor(8.0);
  EXPECT_TRUE(hud->souls.empty());
  // The new stage's machine stands open and empty, whatever the old closed phase was doing.
  EXPECT_TRUE(fear->m_Interactable);
  EXPECT_EQ(fear->PoolCount(), 0);
  EXPECT_EQ(fear->m_GuillotineAnim->CurAnimID(), ServantFear::Open);
}

// A stage left (a retry) while its blades are falling: nothing of that sacrifice acts on the next
// stage, whose machine takes a minion as any fresh one does.
TEST_F(ServantFearTest, TheBladesOfALeftStageDoNotFallOnTheNext) {
  const StageData data = Stage({kFarMoney, {RequirementType::BloodGeneric, 9}}, 0, 0, 1, 0);
  Load(data, {{MinionType::Generic, 0}, {MinionType::Generic, 0}});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  ASSERT_TRUE(DragTo(1, ServantIds::kFear));
  app.RunFor(0.4);
  ASSERT_TRUE(PressMeter());
  // The first strike falls (on the empty top slot of three), then the stage is set up again.
  ASSERT_TRUE(app.RunUntil([&] { return fear->m_GuillotineAnim->CurAnimID() == ServantFear::StrikeEmpty; }, 2.0));
  Load(data, {{MinionType::Generic, 0}});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  ASSERT_EQ(fear->PoolCount(), 1);
  SacrificeMeter* meter = machines.meter;
  bool struck = false;
  app.RunUntil([&] {
    const int anim = fear->m_GuillotineAnim->CurAnimID();
    struck = struck || anim == ServantFear::StrikeFilled || anim == ServantFear::StrikeEmpty;
    return false;
  }, 2.5);
  EXPECT_FALSE(struck);
  EXPECT_EQ(meter->m_Faces[0]->CurAnimID(), SacrificeMeter::Face);
  EXPECT_TRUE(meter->m_IsVisible);
  EXPECT_EQ(meter->m_CanvasGroup->m_Alpha, 1.0f);
  EXPECT_EQ(fear->PoolCount(), 1);
  EXPECT_TRUE(fear->m_Interactable);
}

TEST_F(ServantFearTest, CarryingAMinionLocksTheMetersTrigger) {
  Load(Stage({kFarMoney}, 0, 0, 1, 0), {{MinionType::Generic, 0}, {MinionType::Generic, 0}});
  ASSERT_TRUE(DragTo(0, ServantIds::kFear));
  Button* trigger = machines.meter->m_Buttons[0];
  EXPECT_TRUE(trigger->m_Interactable);
  Vector2 from;
  ASSERT_TRUE(app.ScreenPointOf(SlotNode(1), from));
  app.PointerDown(from);
  app.PointerMove(from + Vector2{0.0f, 60.0f});
  ASSERT_EQ(audience->MinionSelected(), 1);
  EXPECT_FALSE(trigger->m_Interactable);
  EXPECT_TRUE(fear->m_DragZoneBtn->m_Interactable);
  app.PointerUp(from + Vector2{0.0f, 60.0f});
  app.Step();
  EXPECT_EQ(audience->MinionSelected(), -1);
  EXPECT_TRUE(trigger->m_Interactable);
  EXPECT_FALSE(fear->m_DragZoneBtn->m_Interactable);
}

}  // namespace
}  // namespace df::test
