// The seer machine's search round on the real stage scene: its states in order with exact tick
// counts, the price and the free round, the four screens found and gone, a soul that waits too
// long, a full altar, a stage without a dispenser, the end of a stage and the terminator's seam.

#include "SeerFixture.h"
#include "audience/Minion.h"
#include "core/StageSeer.h"
#include "frontend/GameplayCamera.h"
#include "platform/render/Text.h"
#include "presentation/UISpriteContainer.h"
#include "summoning/FuelMachineInfo.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

using Look = SeerContractor::SeerLibraryID;

TEST_F(SeerFixture, AFreeFirstRoundRunsItsStatesInOrderWithExactTickCounts) {
  StageData data = MakeStage();
  data.m_InitFreeMinions = true;
  RunTicks(1);  // start right after a tick, so the half-second delay sits between two ticks
  Play(data);
  // The round starts at once, for free, without the dispenser being usable first.
  EXPECT_EQ(seer->State(), Seer::Searching);
  EXPECT_EQ(game->Money(), 300);
  EXPECT_FALSE(stage.seer.dispenser->m_Interactable);
  EXPECT_TRUE(AllScreens(SearchState::Waiting));
  EXPECT_EQ(Anim(seer->m_SMBallAnim), 1);

  app.RunFor(0.45);
  EXPECT_TRUE(AllScreens(SearchState::Waiting));
  app.RunFor(0.1);
  ASSERT_TRUE(AllScreens(SearchState::Searching));
  EXPECT_EQ(Screen(0)->m_PercentageText->m_Text, "0%");

  // Generic searches for 4 ticks: found on the 4th.
  const char* shown[] = {"25%", "50%", "75%"};
  for (const char* percent : shown) {
    RunTicks(1);
    EXPECT_EQ(Screen(2)->m_PercentageText->m_Text, percent);
    EXPECT_EQ(Screen(2)->m_State, SearchState::Searching);
  }
  RunTicks(1);
  EXPECT_TRUE(AllScreens(SearchState::Found));
  EXPECT_EQ(seer->State(), Seer::Resting);
  EXPECT_EQ(Anim(seer->m_SMBallAnim), 3);
  EXPECT_EQ(Screen(1)->m_IncreaseFiller->m_FillAmount, 0.0f);  // the found screen empties its bar

  // An untapped soul waits 10 ticks, then takes 5 to go.
  RunTicks(9);
  EXPECT_TRUE(AllScreens(SearchState::Found));
  RunTicks(1);
  EXPECT_TRUE(AllScreens(SearchState::GoingAway));
  RunTicks(4);
  EXPECT_TRUE(AllScreens(SearchState::GoingAway));
  EXPECT_EQ(seer->State(), Seer::Resting);
  RunTicks(1);
  EXPECT_TRUE(AllScreens(SearchState::Waiting));  // gone, then the seer waits and resets them
  EXPECT_EQ(seer->State(), Seer::Waiting);
  EXPECT_TRUE(stage.seer.dispenser->m_Interactable);
  EXPECT_EQ(SeerLook(), Look(Look::Idle));
}

TEST_F(SeerFixture, TheDispenserSellsABallForItsPriceAndRefusesShortMoney) {
  StageData data = MakeStage();
  data.m_InitialMoney = 99;
  RunTicks(1);  // right after a tick: no income comes before the purchase
  Play(data);
  app.Step();
  ASSERT_EQ(seer->State(), Seer::Waiting);
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  EXPECT_EQ(seer->m_Info->m_BG->m_Sprite, pictures->m_DispenserBG[1]);  // the inactive look
  EXPECT_EQ(seer->m_Info->m_Info->m_Text, "100");

  app.TapNode(stage.seer.dispenser->GetNode());
  EXPECT_EQ(game->Money(), 99);
  EXPECT_EQ(seer->State(), Seer::Waiting);

  game->AddMoney(1);
  EXPECT_EQ(seer->m_Info->m_BG->m_Sprite, pictures->m_DispenserBG[0]);
  app.TapNode(stage.seer.dispenser->GetNode());
  EXPECT_EQ(game->Money(), 0);
  EXPECT_EQ(seer->State(), Seer::Searching);
  EXPECT_EQ(Anim(seer->m_DispenserAnim), 1);
  EXPECT_FALSE(stage.seer.dispenser->m_Interactable);
  EXPECT_TRUE(RunToSearching());
}

TEST_F(SeerFixture, TappedSoulsCallMinionsAndTheFourthGoneScreenEndsTheRound) {
  StageData data = MakeStage();
  data.m_InitFreeMinions = true;
  data.m_InitialSetupForTV = {MinionType::Generic, MinionType::PremiumMonk, MinionType::Generic, MinionType::Generic};
  Play(data);
  Recorder<> found(Screen(1)->OnFound);
  Recorder<> gone(Screen(1)->OnGone);
  ASSERT_TRUE(RunToSearching());
  const int free = audience->SlotsAvailable();
  RunTicks(10);  // the monk searches 10 ticks, the others 4
  ASSERT_TRUE(AllScreens(SearchState::Found));
  EXPECT_EQ(found.Count(), 1);
  EXPECT_EQ(seer->State(), Seer::Resting);

  // Two souls tapped: their minions walk onto the altar and the screens are gone.
  ASSERT_TRUE(app.TapNode(Screen(1)->GetNode()));
  ASSERT_TRUE(app.TapNode(Screen(3)->GetNode()));
  EXPECT_EQ(Screen(1)->m_State, SearchState::Gone);
  EXPECT_EQ(Screen(3)->m_State, SearchState::Gone);
  EXPECT_EQ(gone.Count(), 1);
  EXPECT_EQ(audience->SlotsAvailable(), free - 2);
  int monks = 0;
  for (int i = 0; i < audience->SlotCount(); ++i) {
    monks += audience->GetMinion(i)->GetMinionType() == MinionType::PremiumMonk ? 1 : 0;
  }
  EXPECT_EQ(monks, 1);
  // A second tap on a gone screen calls nobody.
  app.TapNode(Screen(1)->GetNode());
  EXPECT_EQ(audience->SlotsAvailable(), free - 2);
  EXPECT_EQ(seer->State(), Seer::Resting);

  // The other two expire; the fourth disappearance lets the seer wait again.
  ASSERT_TRUE(app.RunUntil([&] { return Screen(0)->m_State == SearchState::GoingAway; }, 60.0));
  EXPECT_EQ(seer->State(), Seer::Resting);
  ASSERT_TRUE(app.RunUntil([&] { return seer->State() == Seer::Waiting; }, 60.0));
  EXPECT_TRUE(AllScreens(SearchState::Waiting));
}

TEST_F(SeerFixture, ASoulThatStaysNeverGoesAndAFullAltarKeepsItOnTheScreen) {
  StageData data = MakeStage();
  data.m_InitFreeMinions = true;
  data.m_SoulStay = true;
  Play(data);
  ASSERT_TRUE(RunToSearching());
  RunTicks(4);
  ASSERT_TRUE(AllScreens(SearchState::Found));
  RunTicks(30);
  EXPECT_TRUE(AllScreens(SearchState::Found));

  // Fill the altar: every screen shows the full-altar sign.
  while (audience->SpawnMinion(MinionType::Generic)) {
  }
  ASSERT_EQ(audience->SlotsAvailable(), 0);
  for (const SearchMonitor* s : stage.seer.screens) EXPECT_EQ(Anim(s->m_InvokeRestrictionIcon), 1);
  app.TapNode(Screen(0)->GetNode());
  EXPECT_EQ(Screen(0)->m_State, SearchState::Found);

  // A minion that leaves frees a slot: the sign goes and the soul can be called.
  audience->KillAMinion(0);
  for (const SearchMonitor* s : stage.seer.screens) EXPECT_EQ(Anim(s->m_InvokeRestrictionIcon), 0);
  app.TapNode(Screen(0)->GetNode());
  EXPECT_EQ(Screen(0)->m_State, SearchState::Gone);
  EXPECT_EQ(audience->SlotsAvailable(), 0);
}

TEST_F(SeerFixture, AStageWithoutDispenserHidesTheSeerAndNeverSearchesWithoutAFreeRound) {
  StageData data = MakeStage();
  data.m_CantPurchaseMinions = true;
  Play(data);
  app.Step();
  EXPECT_EQ(SeerLook(), Look(Look::Hide));
  EXPECT_EQ(Anim(seer->m_DispenserAnim), 2);
  EXPECT_FALSE(seer->m_DispanserBackImg->IsEnabled());
  EXPECT_FALSE(stage.seer.dispenser->m_Interactable);
  RunTicks(12);
  EXPECT_TRUE(AllScreens(SearchState::Waiting));
  RunTicks(1);  // no income between the two readings
  const int money = game->Money();
  app.TapNode(stage.seer.dispenser->GetNode());
  EXPECT_EQ(game->Money(), money);

  // The same stage with a free first round searches once.
  data.m_InitFreeMinions = true;
  Play(data);
  EXPECT_TRUE(RunToSearching());
}

TEST_F(SeerFixture, TheEndOfTheStageEmptiesTheScreensWithoutTellingTheSeer) {
  StageData data = MakeStage();
  data.m_InitFreeMinions = true;
  Play(data);
  ASSERT_TRUE(RunToSearching());
  Recorder<> gone(Screen(0)->OnGone);
  game->EndGame(EndType::TimeOut);
  EXPECT_TRUE(AllScreens(SearchState::Gone));
  EXPECT_EQ(gone.Count(), 0);
  EXPECT_EQ(seer->State(), Seer::Searching);
  EXPECT_EQ(SeerLook(), Look(Look::Die));  // a defeat kills the seer after the game over
  EXPECT_EQ(Anim(seer->m_SMBallAnim), 3);
  const int before = ticks;
  RunTicks(5);
  EXPECT_EQ(ticks, before + 5);
  EXPECT_TRUE(AllScreens(SearchState::Gone));

  // A round bought in the last half-second of a stage never starts searching, not even in the
  // stage set up next.
  data.m_InitFreeMinions = false;
  Play(data);
  // the defeat sent the stage camera up to the god: bring it back down to the machine first
  if (stage.scenery.camera != nullptr) {
    stage.scenery.camera->GoTo(false);
    app.RunFor(3.0);
  }
  app.Step();
  ASSERT_TRUE(app.TapNode(stage.seer.dispenser->GetNode()));
  game->EndGame(EndType::Retry);
  game->SetupStageData(data);
  app.RunFor(1.0);
  EXPECT_TRUE(AllScreens(SearchState::Waiting));
}

/// A terminator plague that carries a robot on one chosen screen in every round.
class FixedWave : public Trackable, public StageTerminatorWave {
 public:
  int GetTerminatorID(int _frequency) override {
    frequencies.push_back(_frequency);
    return screen;
  }
  int screen = 2;
  std::vector<int> frequencies;
};

TEST_F(SeerFixture, TheTerminatorPlagueSlipsARobotIntoOneScreenOncePerRound) {
  FixedWave wave;
  Seam<StageTerminatorWave>::Register(&wave, wave);
  StageData data = MakeStage();
  data.m_InitFreeMinions = true;
  data.m_Plague = PlagueType::Terminator;
  data.m_TerminatorFrequency = 3;
  data.m_InitialSetupForTV = {MinionType::Generic, MinionType::Generic, MinionType::PremiumHunchback, MinionType::Generic};
  Play(data);
  EXPECT_EQ(wave.frequencies, std::vector<int>{3});
  EXPECT_TRUE(Screen(2)->m_IsTerminator);
  EXPECT_FALSE(Screen(0)->m_IsTerminator);
  ASSERT_TRUE(RunToSearching());
  // The robot's screen shows the slot's own soul.
  EXPECT_EQ(Screen(2)->m_ScreenSoul->m_Renderer->m_Sprite,
            UISpriteContainer::Instance()->m_Souls[static_cast<size_t>(MinionType::PremiumHunchback)]);
  RunTicks(8);
  ASSERT_EQ(Screen(2)->m_State, SearchState::Found);
  app.TapNode(Screen(2)->GetNode());
  int robots = 0;
  for (int i = 0; i < audience->SlotCount(); ++i) {
    const Minion* m = audience->GetMinion(i);
    robots += m->State() != MinionState::Away && m->GetMinionType() == MinionType::Terminator ? 1 : 0;
  }
  EXPECT_EQ(robots, 1);

  // Without the plague the wave is never asked.
  data.m_Plague = PlagueType::MAX;
  Play(data);
  EXPECT_EQ(wave.frequencies.size(), 1u);
  EXPECT_FALSE(Screen(2)->m_IsTerminator);
  Seam<StageTerminatorWave>::Unregister(&wave);
}

}  // namespace
}  // namespace df::test
