#include <gtest/gtest.h>

#include "audience/FaithMedals.h"
#include "audience/MinionUI.h"
#include "AudienceFixture.h"
#include "platform/render/Image.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/Timer.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

using AudienceManagerTest = AudienceFixture;

TEST_F(AudienceManagerTest, SpawnFillsTheFirstFreeSlotsInOrder) {
  Play(Stage());
  ASSERT_EQ(audience->SlotCount(), 5);
  // Filling slot 2 by hand leaves a gap: the three spawns below must take 0, 1 and then 3,
  // stepping over the occupied slot, while slot 4 stays free.
  Slot(2)->Spawn(MinionType::PremiumKing);
  std::vector<int> filled;
  for (int i = 0; i < 3; ++i) {
    const int before = audience->SlotsAvailable();
    ASSERT_TRUE(audience->SpawnMinion(MinionType::Generic));
    EXPECT_EQ(audience->SlotsAvailable(), before - 1);
  }
  for (int i = 0; i < 5; ++i) {
    // A slot counts as filled as soon as it leaves Away, so the test need not wait for anyone to
    // arrive.
    if (Slot(i)->m_State != MinionState::Away) filled.push_back(i);
  }
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Slot(3)->m_Type, MinionType::Generic);
  EXPECT_EQ(Slot(2)->m_Type, MinionType::PremiumKing);
}

TEST_F(AudienceManagerTest, FullAltarRefusesASpawnAndChangesNothing) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::PremiumMonk, MinionType::Generic, MinionType::PremiumRock,
                       MinionType::Generic}));
  EXPECT_EQ(audience->SlotsAvailable(), 0);
  EXPECT_FALSE(audience->SpawnMinion(MinionType::PremiumKing));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Slot(i)->m_State, MinionState::Idle);
    // PremiumKing is missing from the starting list, so a slot holding it would betray a refused
    // spawn that had still overwritten a kind.
    EXPECT_NE(Slot(i)->m_Type, MinionType::PremiumKing);
  }
}

TEST_F(AudienceManagerTest, InstaSpawnPlacesAsManyAsFitInListOrder) {
  Play(Stage({MinionType::PremiumHunchback, MinionType::PremiumMonk, MinionType::PremiumTwoHeads,
              MinionType::PremiumSoldier, MinionType::PremiumPriestess, MinionType::PremiumRock, MinionType::PremiumKing}));
  // The list holds the kinds valued 1 to 5 in order, so slot i must hold kind i + 1; the rock and
  // the king come sixth and seventh and find no slot.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Slot(i)->m_Type, static_cast<MinionType>(i + 1)) << i;
  // A stage without m_InstaSpawn places nobody, whatever its list says.
  StageData quiet = Stage({MinionType::Generic});
  quiet.m_InstaSpawn = false;
  Play(quiet);
  // Five minions stood here from the first stage, so five free slots also show that starting a
  // stage clears the old audience.
  EXPECT_EQ(audience->SlotsAvailable(), 5);
}

TEST_F(AudienceManagerTest, StageSetUpEmptiesEverySlot) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::PremiumKing}));
  game->SetupStageData(Stage());
  EXPECT_EQ(audience->SlotsAvailable(), 5);
  // The king stood in slot 1; reading Generic shows that emptying a slot resets its kind at once,
  // before the vanishing animation ends.
  EXPECT_EQ(Slot(1)->m_Type, MinionType::Generic);
  // The minions that stood there vanish; the slots that were empty show nothing meanwhile.
  app.RunFor(0.15);
  // The slot already counts as free while its picture still shrinks: 0.15 s in, the scale lies
  // strictly between 1 and 0, and by 0.65 s it is 0.
  const float leaving = Slot(1)->m_MoveAnim->GetNode()->LocalScale().x;
  EXPECT_GT(leaving, 0.0f);
  EXPECT_LT(leaving, 1.0f);
  EXPECT_EQ(Slot(4)->m_MoveAnim->GetNode()->LocalScale().x, 0.0f);
  app.RunFor(0.5);
  EXPECT_EQ(Slot(1)->m_MoveAnim->GetNode()->LocalScale().x, 0.0f);
  game->SetupStageData(Stage());
  app.RunFor(0.15);
  // Setting up again with every slot empty must not replay the shrink, or a minion long gone would
  // flash up at a scale above 0.
  EXPECT_EQ(Slot(1)->m_MoveAnim->GetNode()->LocalScale().x, 0.0f);
}

TEST_F(AudienceManagerTest, SelectionPicksUpAndReleaseSendsBack) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Generic}));
  Recorder<bool> selection(game->OnMinionSelectionChange);
  // Set by hand so that the false read after SelectMinion can come from the pick-up alone.
  Slot(0)->m_Targetable = true;
  audience->SelectMinion(0, true);
  EXPECT_EQ(audience->MinionSelected(), 0);
  EXPECT_EQ(audience->RetrieveMinionID(), MinionType::Generic);
  EXPECT_FALSE(Slot(0)->m_Targetable);
  // Being carried is not a state of its own: the slot stays Idle, and the selected index, the
  // Scared pose and the highlight mark the carry.
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_EQ(Slot(0)->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::Scared));
  EXPECT_TRUE(Slot(0)->m_UI->m_Highlight->IsEnabled());
  EXPECT_FALSE(Slot(1)->m_UI->m_Highlight->IsEnabled());
  // The others drop their outline while one is carried.
  EXPECT_EQ(Slot(1)->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::Idle));
  audience->ReleaseMinionSelection(true);
  EXPECT_EQ(audience->MinionSelected(), -1);
  EXPECT_EQ(audience->RetrieveMinionID(), MinionType::MAX);
  EXPECT_TRUE(Slot(0)->m_Targetable);
  EXPECT_FALSE(Slot(0)->m_UI->m_Highlight->IsEnabled());
  EXPECT_EQ(Slot(0)->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::IdleOutline));
  EXPECT_EQ(Slot(1)->m_VisualAnim->CurAnimID(), static_cast<int>(MinionAnimID::IdleOutline));
  EXPECT_EQ(selection.Values(), (std::vector<bool>{true, false}));
  // Nothing selected: a release does nothing and tells nobody.
  audience->ReleaseMinionSelection(true);
  EXPECT_EQ(selection.Count(), 2);
}

TEST_F(AudienceManagerTest, ReleaseWithoutIdleKeepsTheMinionUntargetable) {
  PlayAndArrive(Stage({MinionType::Generic}));
  audience->SelectMinion(0, true);
  audience->ReleaseMinionSelection(false);
  // Passing false clears the selected index but skips the return to idle, so the minion stays as
  // the pick-up left it.
  EXPECT_FALSE(Slot(0)->m_Targetable);
  EXPECT_EQ(audience->MinionSelected(), -1);
}

TEST_F(AudienceManagerTest, MinionThatDiesInTheHandEndsTheSelection) {
  PlayAndArrive(Stage({MinionType::Generic}));
  audience->SelectMinion(0, true);
  audience->KillAMinion(0);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Away);
  EXPECT_EQ(audience->MinionSelected(), -1);
  // A late "send it back" does not make an empty slot idle.
  audience->SetMinionSelected(0);
  // The index was forced back to slot 0 after its minion died. If the release set Idle without
  // looking at the state, the slot would count as taken with nobody in it.
  audience->ReleaseMinionSelection(true);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Away);
}

TEST_F(AudienceManagerTest, TargetableMinionIsChosenAmongTheQualifyingSlots) {
  Play(Stage());
  EXPECT_EQ(audience->GetTargetableMinion(), -1);
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Generic, MinionType::Generic}));
  Slot(0)->m_Targetable = false;
  audience->SelectMinion(2, true);  // picked up: no longer targetable
  // Slot 0 is switched off by hand and slot 2 by the pick-up, which leaves 1 as the sole
  // candidate; the answer may vary between calls, so it is asked 20 times.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(audience->GetTargetableMinion(), 1);
  audience->ReleaseMinionSelection(true);
  bool sawTwo = false;
  // Slots 1 and 2 now qualify. If both are equally likely, 40 draws miss slot 2 about once in 2^40
  // runs.
  for (int i = 0; i < 40; ++i) sawTwo = sawTwo || audience->GetTargetableMinion() == 2;
  EXPECT_TRUE(sawTwo);
}

TEST_F(AudienceManagerTest, FaithCapGivesDotPlacesToAllButObstacles) {
  PlayAndArrive(Stage({MinionType::Generic}));
  audience->SpawnMinion(MinionType::Obstacle);
  ASSERT_TRUE(Arrive());
  audience->UpdateFaithLevels(2);
  EXPECT_EQ(audience->m_MaxFaithLevel, 2);
  auto shown = [&](int _slot) {
    int n = 0;
    for (Image* d : Slot(_slot)->m_UI->Medals()->m_Dots) n += d->IsEnabled() ? 1 : 0;
    return n;
  };
  // m_MaxDots is the number of places, not of dots on show: a cap of 2 gives 2 places while level
  // 0 lights up just 1 of them as an unlit dot.
  EXPECT_EQ(Slot(0)->m_UI->Medals()->m_MaxDots, 2);
  EXPECT_EQ(shown(0), 1);  // level 0: the next level's unlit dot
  EXPECT_EQ(shown(1), 0);  // the obstacle shows none
  EXPECT_EQ(Slot(1)->m_UI->Medals()->m_MaxDots, 0);
}

TEST_F(AudienceManagerTest, PerKindDataComesFromTheMinionTable) {
  EXPECT_EQ(audience->GetSpawnTicks(MinionType::Generic), 5);
  EXPECT_EQ(audience->GetSummonCost(static_cast<int>(MinionType::PremiumGasMask)), 130);
  EXPECT_EQ(audience->GetGoldPerLevel(MinionType::PremiumKing, 3), 372);
  EXPECT_EQ(audience->GetFaithPtsCost(MinionType::PremiumMonk, 1), 5);
  EXPECT_EQ(audience->GetSpawnTicks(MinionType::MAX), -1);
  // The generic and robot looks are drawn among several tables; the others are fixed.
  EXPECT_GE(audience->m_GenericMinionLibraries.size(), 3u);
  EXPECT_GE(audience->m_TerminatorMinionLibraries.size(), 2u);
  EXPECT_EQ(audience->GetLibrary(MinionType::Obstacle), audience->m_MinionLibraries[10]);
  EXPECT_NE(audience->GetLibrary(MinionType::PremiumMonk), audience->GetLibrary(MinionType::PremiumKing));
}

TEST_F(AudienceManagerTest, LooksArePaintedTheFirstTimeAMinionWearsThem) {
  AnimFrameLibrary* king = audience->m_MinionLibraries[static_cast<size_t>(MinionType::PremiumKing)];
  AnimFrameLibrary* monk = audience->m_MinionLibraries[static_cast<size_t>(MinionType::PremiumMonk)];
  EXPECT_EQ(king->AnimCount(), 0);
  PlayAndArrive(Stage({MinionType::PremiumKing}));
  EXPECT_EQ(Slot(0)->m_VisualAnim->m_Library, king);
  EXPECT_EQ(king->AnimCount(), static_cast<int>(MinionAnimID::MAX));
  // Painting the king fills all his animations and leaves the monk's library empty, so a library
  // holds no animations until its kind has been worn.
  EXPECT_EQ(monk->AnimCount(), 0);
  // Every pose has pictures, and the walk cycle has its steps.
  for (int id = 0; id < king->AnimCount(); ++id) EXPECT_TRUE(king->UseADifferentSprite(id, 0)) << id;
  EXPECT_TRUE(king->IsAKeyFrame(static_cast<int>(MinionAnimID::Intro), 1));
}

TEST_F(AudienceManagerTest, QuitDisruptsPaymentsAndKeepsTheirState) {
  PlayAndArrive(Stage({MinionType::Generic}));
  AddServant(ServantIds::kFortune, FakeServant::Kind::Vault)->m_CollectTicks = 3;
  DragTo(0, ServantIds::kFortune);
  audience->Disruptor(true);
  const int money = game->Money();
  app.RunFor(1.2);
  EXPECT_EQ(game->Money(), money);
  EXPECT_EQ(Slot(0)->m_State, MinionState::GiveMoney);
  EXPECT_FALSE(Slot(0)->m_UI->m_CollectTimer->m_Filler->IsEnabled());
}

// Timers and countdowns that outlive their stage drop their effect in the next one.
TEST_F(AudienceManagerTest, PaymentOfALeftStageNeverPaysIntoTheNext) {
  PlayAndArrive(Stage({MinionType::Generic}));
  AddServant(ServantIds::kFortune, FakeServant::Kind::Vault)->m_CollectTicks = 3;
  DragTo(0, ServantIds::kFortune);
  const uint8_t session = game->m_SessionID;
  StageData next = Stage();
  next.m_InitialMoney = 40;
  Play(next);
  EXPECT_NE(game->m_SessionID, session);
  app.RunFor(4.0);
  EXPECT_EQ(game->Money(), 40);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Away);
}

TEST_F(AudienceManagerTest, RobotCountdownOfALeftStageSparesTheNextMinion) {
  PlayAndArrive(Stage({MinionType::Terminator}));
  AddServant(ServantIds::kFear, FakeServant::Kind::Fear);
  DragTo(0, ServantIds::kFear);
  ASSERT_EQ(Slot(0)->m_State, MinionState::Pray);
  // Retry at once: the same slot gets a new minion of the new stage.
  PlayAndArrive(Stage({MinionType::PremiumKing}));
  app.RunFor(5.0);
  EXPECT_EQ(Slot(0)->m_State, MinionState::Idle);
  EXPECT_EQ(Slot(0)->m_Type, MinionType::PremiumKing);
  EXPECT_EQ(Sounds("ROBOT_EXPLOSION"), 0);
}

TEST_F(AudienceManagerTest, RetryReleasesTheCarriedMinionWithoutIdleAndDisruptsEveryone) {
  PlayAndArrive(Stage({MinionType::Generic, MinionType::Generic}));
  audience->SelectMinion(0, true);
  game->EndGame(EndType::Retry);
  EXPECT_EQ(audience->MinionSelected(), -1);
  // Still untargetable, as after a release with false: a retry does not bother to send the carried
  // minion back to idle.
  EXPECT_FALSE(Slot(0)->m_Targetable);
  EXPECT_TRUE(Slot(0)->m_Disrupted);
  EXPECT_TRUE(Slot(1)->m_Disrupted);
  // The next start clears the disruption.
  Play(Stage());
  // The new stage places nobody, so this shows that the flag is cleared on empty slots too, not
  // just on slots that get a new minion.
  EXPECT_FALSE(Slot(1)->m_Disrupted);
}

}  // namespace
}  // namespace df::test
