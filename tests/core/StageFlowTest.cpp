// A stage carried from set-up to its end through the real tick loop.

#include <gtest/gtest.h>

#include <vector>

#include "StageFixture.h"
#include "platform/base/PrefStore.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

using Region = StageManager::StageRegion;

class StageFlow : public StageFixture {};

TEST_F(StageFlow, SetUpGivesANewRunNumberAndTheStartingPurse) {
  StageData data = MakeStage({{RequirementType::Money, 500}});
  data.m_InitialMoney = 120;
  data.m_InitialFaith = 7;
  Recorder<int32_t> money(game->OnMoneyChange);
  Recorder<bool> selection(game->OnMinionSelectionChange);
  const uint8_t before = game->m_SessionID;
  game->SetupStageData(data);
  EXPECT_EQ(game->m_SessionID, static_cast<uint8_t>(before + 1));
  EXPECT_EQ(game->Money(), 120);
  EXPECT_EQ(game->FaithPoints(), 7);
  EXPECT_EQ(money.Values(), std::vector<int32_t>{120});
  EXPECT_EQ(selection.Values(), std::vector<bool>{false});
  EXPECT_FALSE(game->OnGame());
  EXPECT_EQ(rules->RequirementsCount(), 1);
  EXPECT_EQ(rules->m_StageRequirements[0].CurValue(), 0);  // money is evaluated at the start only

  game->StartGame();
  EXPECT_TRUE(game->OnGame());
  EXPECT_EQ(rules->m_StageRequirements[0].CurValue(), 120);
}

TEST_F(StageFlow, RunNumberWraps) {
  game->m_SessionID = 255;
  game->SetupStageData(MakeStage({{RequirementType::Money, 10}}));
  EXPECT_EQ(game->m_SessionID, 0);
}

TEST_F(StageFlow, MedalRegionFollowsTheElapsedTicks) {
  Play(MakeStage({{RequirementType::Money, 1000}}, 100, 40, 70));
  for (int tick = 1; tick < 100; ++tick) {
    ASSERT_TRUE(RunToTick(tick));
    const Region expected = tick < 40 ? Region::GoldMedal : tick < 70 ? Region::SilverMedal : Region::BronzeMedal;
    ASSERT_EQ(rules->m_Region, expected) << "tick " << tick;
    ASSERT_TRUE(game->OnGame()) << "tick " << tick;
  }
  EXPECT_FLOAT_EQ(rules->ElapsedTime(), 0.99f);
  ASSERT_TRUE(RunToTick(100));
  EXPECT_TRUE(game->IsGameOver());  // the tick that reaches the limit loses the stage
  EXPECT_EQ(rules->m_Region, Region::BronzeMedal);
  app.RunFor(5.0);
  EXPECT_EQ(rules->m_CurStageTicks, 100);  // the rules no longer tick
}

TEST_F(StageFlow, BronzeAtOrBeforeSilverFollowsOnTheNextTick) {
  for (const int bronze : {40, 30, 0}) {
    Play(MakeStage({{RequirementType::Money, 1000}}, 100, 40, bronze));
    const int start = rules->m_CurStageTicks;
    ASSERT_EQ(start, 0);
    ASSERT_TRUE(RunToTick(39));
    EXPECT_EQ(rules->m_Region, Region::GoldMedal) << "bronze " << bronze;
    ASSERT_TRUE(RunToTick(40));
    EXPECT_EQ(rules->m_Region, Region::SilverMedal) << "bronze " << bronze;
    ASSERT_TRUE(RunToTick(41));
    EXPECT_EQ(rules->m_Region, Region::BronzeMedal) << "bronze " << bronze;
    game->EndGame(EndType::TimeOut);
  }
}

TEST_F(StageFlow, MoneyMetAtTheStartDoesNotWinUntilItChanges) {
  StageData data = MakeStage({{RequirementType::Money, 100}});
  data.m_InitialMoney = 150;
  Play(data);
  EXPECT_TRUE(rules->m_StageRequirements[0].m_Completed);
  EXPECT_TRUE(game->OnGame());
  ASSERT_TRUE(RunToTick(3));
  EXPECT_TRUE(game->OnGame());  // ticks never test victory

  game->AddMoney(1);  // the first change wins
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_EQ(rules->m_CurStageTicks, 3);
}

TEST_F(StageFlow, MoneyBelowItsRequirementIsIncompleteAgain) {
  StageData data = MakeStage({{RequirementType::Money, 100}, {RequirementType::BloodGeneric, 2}});
  data.m_InitialMoney = 90;
  Play(data);
  game->AddMoney(20);
  EXPECT_TRUE(rules->m_StageRequirements[0].m_Completed);
  EXPECT_TRUE(game->OnGame());  // the blood is still missing
  EXPECT_TRUE(game->TrySpendMoney(30));
  EXPECT_FALSE(rules->m_StageRequirements[0].m_Completed);
  EXPECT_EQ(rules->m_StageRequirements[0].CurValue(), 80);

  // The blood is complete, but not the money at this moment.
  EXPECT_TRUE(rules->EvaluateRequirement(RequirementType::BloodGeneric, 2));
  EXPECT_FALSE(rules->ValidateVictory());
  EXPECT_TRUE(game->OnGame());
  game->AddMoney(20);
  EXPECT_TRUE(game->IsGameOver());
}

TEST_F(StageFlow, WithoutAMoneyRequirementMoneyNeverTestsVictory) {
  StageData data = MakeStage({{RequirementType::BloodGeneric, 0}});
  Play(data);
  EXPECT_TRUE(rules->m_StageRequirements[0].m_Completed);  // a target of 0 is complete at once
  game->AddMoney(50);
  EXPECT_TRUE(game->OnGame());
  EXPECT_TRUE(rules->ValidateVictory());  // the fear servant's test after a sacrifice
  EXPECT_TRUE(game->IsGameOver());
}

TEST_F(StageFlow, AWinCountsTheClearAndOpensTheVictoryResultsAfterTheDelay) {
  auto* embers = Make<ParticleEmitter>("Embers");
  embers->m_Looping = true;
  game->m_EmberParticles = embers;
  game->m_VictoryPopupDelay = 3.0f;
  StageData data = MakeStage({{RequirementType::Money, 10}}, 100, 40, 70, 2, 14);
  Play(data);
  EXPECT_TRUE(embers->IsPlaying());
  ASSERT_TRUE(RunToTick(45));  // silver
  game->AddMoney(10);
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_FALSE(embers->IsPlaying());
  EXPECT_EQ(Prefs::GetInt("CC_3.15"), 1);
  EXPECT_EQ(Prefs::GetInt("FTC_3.15"), 1);
  EXPECT_FALSE(Prefs::HasKey("FGM_3.15"));
  app.RunFor(2.9);
  EXPECT_TRUE(results->setups.empty());
  EXPECT_FALSE(game->m_ResultsPopup->m_CurrentlyOpen);
  app.RunFor(0.2);
  EXPECT_EQ(results->setups, (std::vector<std::pair<int, int>>{{0, 1}}));  // victory, silver
  EXPECT_EQ(results->initializations, 1);
  EXPECT_TRUE(game->m_ResultsPopup->m_CurrentlyOpen);
  EXPECT_EQ(game->m_ResultsPopup->m_CurContent, 0);
}

TEST_F(StageFlow, PauseFreezesTicksAndTheSummoningHoldDropsThem) {
  Recorder<bool> paused(game->OnGamePaused);
  Play(MakeStage({{RequirementType::Money, 1000}}));
  ASSERT_TRUE(RunToTick(5));
  app.RunFor(0.5);

  game->PauseGame();
  EXPECT_EQ(Time::Scale(), 0.0f);
  EXPECT_TRUE(game->m_PausePopup->m_CurrentlyOpen);
  app.RunFor(0.2);
  game->UnPause();  // the popup is still fading in: nothing happens
  EXPECT_EQ(Time::Scale(), 0.0f);
  EXPECT_FALSE(game->m_PauseSetup);
  app.RunFor(10.0);  // the dimmer fades in on real time; the ticks stand still
  EXPECT_TRUE(game->m_PauseSetup);
  EXPECT_EQ(rules->m_CurStageTicks, 5);
  game->UnPause();
  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_FALSE(game->m_PausePopup->m_CurrentlyOpen);
  EXPECT_EQ(paused.Values(), (std::vector<bool>{false, true, false}));
  app.RunFor(0.6);
  EXPECT_EQ(rules->m_CurStageTicks, 6);  // the frozen wait goes on where it stood

  clock->PauseTick(true);
  app.RunFor(3.0);
  EXPECT_EQ(rules->m_CurStageTicks, 6);  // dropped, not delayed
  clock->PauseTick(false);
  app.RunFor(0.8);
  EXPECT_EQ(rules->m_CurStageTicks, 6);
  app.RunFor(0.2);
  EXPECT_EQ(rules->m_CurStageTicks, 7);

  // Paused again while the popup is still closing: refused, so the game never stands frozen
  // without its popup; once the close is done, the pause works again.
  game->PauseGame();
  app.RunFor(1.0);
  game->UnPause();
  game->PauseGame();
  EXPECT_EQ(Time::Scale(), 1.0f);
  app.RunFor(0.35);
  game->PauseGame();
  EXPECT_EQ(Time::Scale(), 0.0f);
  EXPECT_TRUE(game->m_PausePopup->m_CurrentlyOpen);
}

TEST_F(StageFlow, PauseControlsActOnlyOnceThePauseIsSetUp) {
  Play(MakeStage({{RequirementType::Money, 1000}}));
  game->PauseGame();
  app.Step();
  game->EndGamePause();  // pressed during the fade-in
  game->EndNRetry();
  EXPECT_TRUE(game->OnGame());
  EXPECT_EQ(Time::Scale(), 0.0f);
  EXPECT_TRUE(results->setups.empty());
}

TEST_F(StageFlow, QuittingShowsTheDefeatResultsOneMedalWorse) {
  // Quit in each region: the defeat results show the region's medal + 1.
  const struct {
    int tick, medal;
  } cases[] = {{10, 1}, {50, 2}, {80, 3}};
  for (const auto& c : cases) {
    Play(MakeStage({{RequirementType::Money, 1000}}));
    ASSERT_TRUE(RunToTick(c.tick));
    game->PauseGame();
    ASSERT_TRUE(app.RunUntil([&] { return game->m_PauseSetup; }, 1.0));
    const uint8_t run = game->m_SessionID;
    results->setups.clear();
    game->EndGamePause();
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(game->m_PauseSetup);
    EXPECT_FALSE(game->m_PausePopup->m_CurrentlyOpen);
    EXPECT_EQ(game->m_SessionID, static_cast<uint8_t>(run + 1));  // quitting bumps the run number
    EXPECT_EQ(results->setups, (std::vector<std::pair<int, int>>{{1, c.medal}})) << "tick " << c.tick;
    EXPECT_TRUE(game->m_ResultsPopup->m_CurrentlyOpen);
    EXPECT_EQ(game->m_ResultsPopup->m_CurContent, 1);
    const int ticks = rules->m_CurStageTicks;
    app.RunFor(3.0);
    EXPECT_EQ(rules->m_CurStageTicks, ticks);
    EXPECT_FALSE(Prefs::HasKey("CC_1.1"));
    ASSERT_TRUE(game->m_ResultsPopup->Close());
    app.RunFor(1.0);
  }
}

TEST_F(StageFlow, TheEndOfTheDefeatSequenceShowsTheRegionsMedal) {
  Play(MakeStage({{RequirementType::Money, 1000}}, 100, 40, 70));
  ASSERT_TRUE(RunToTick(100));
  ASSERT_TRUE(game->IsGameOver());
  EXPECT_TRUE(results->setups.empty());  // the god's defeat sequence comes first
  game->EndSequenceOver(false);          // called when its clouds are done
  EXPECT_EQ(results->setups, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(game->m_ResultsPopup->m_CurContent, 1);
}

TEST_F(StageFlow, RetryUnpausesEndsAndTheReloadStartsAFreshRun) {
  StageData data = MakeStage({{RequirementType::Money, 1000}});
  data.m_InitialMoney = 40;
  Play(data);
  ASSERT_TRUE(RunToTick(50));
  game->AddMoney(200);
  game->PauseGame();
  ASSERT_TRUE(app.RunUntil([&] { return game->m_PauseSetup; }, 1.0));
  const uint8_t run = game->m_SessionID;
  game->EndNRetry();
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_FALSE(game->m_PausePopup->m_CurrentlyOpen);
  EXPECT_TRUE(results->setups.empty());  // a retry shows no results
  EXPECT_EQ(game->m_SessionID, run);  // the retry itself does not bump it; the new set-up does

  // The application flow's reload: the same stage, set up and started again.
  Play(data);
  EXPECT_EQ(game->m_SessionID, static_cast<uint8_t>(run + 1));
  EXPECT_EQ(game->Money(), 40);
  EXPECT_EQ(rules->m_CurStageTicks, 0);
  EXPECT_EQ(rules->m_Region, Region::GoldMedal);
  ASSERT_TRUE(RunToTick(1));
  EXPECT_EQ(rules->m_CurStageTicks, 1);
}

// A component that joins the tick list and does something on a chosen tick.
class TickProbe : public Component {
 public:
  std::vector<bool> onGame;
  int endOnTick = -1;
  int seen = 0;
  void Join() { TickManager::OnTick.Add(Bind<&TickProbe::OnTick>(this)); }
  void OnTick() {
    ++seen;
    onGame.push_back(GameManager::Instance()->OnGame());
    if (seen == endOnTick) GameManager::Instance()->EndGame(EndType::Victory);
  }
};

TEST_F(StageFlow, TimeOutInsideARaiseStillCallsTheLaterSubscribers) {
  Play(MakeStage({{RequirementType::Money, 1000}}, 3, 1, 2));
  auto* after = Make<TickProbe>("After");
  after->Join();  // after the stage rules in the tick list
  ASSERT_TRUE(RunToTick(3));
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_EQ(after->onGame, (std::vector<bool>{true, true, false}));
}

TEST_F(StageFlow, ASubscriberThatEndsTheStageStopsTheRulesInTheSameRaise) {
  game->SetupStageData(MakeStage({{RequirementType::Money, 1000}}));
  auto* before = Make<TickProbe>("Before");
  before->Join();  // like the seer machine: ahead of the stage rules
  before->endOnTick = 4;
  game->StartGame();
  app.RunFor(10.0);
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_EQ(rules->m_CurStageTicks, 3);  // the rules were still called on tick 4, out of play
  EXPECT_EQ(before->seen, 10);
  EXPECT_EQ(TickManager::OnTick.Count(), 1);  // the rules unsubscribed
}

}  // namespace
}  // namespace df::test
