// What the game teaches and how it says it, through real input: a tutorial read to its end is not
// shown again until the options' "show the tutorials again" brings it back; a retry or the next
// stage descends shortly and a tap skips any descent; the map counts the golds that open the
// next world and says why a locked stage is locked.

#include "FlowFixture.h"

#include "core/StageScenery.h"
#include "frontend/DescentSkip.h"
#include "frontend/GameplayCamera.h"
#include "frontend/SelectionIcon.h"
#include "frontend/StageButton.h"
#include "text/TeachingProgress.h"
#include "text/TextKeys.h"
#include "vocabulary/StringFormatter.h"

namespace df::test {

namespace {

class TeachingTest : public FlowTest {
 protected:
  /// Seconds from now until the stage camera arrives at the altar (the limit when it does not).
  double SecondsToArrival(double _limit = 6.0) {
    bool arrived = false;
    const CallbackToken token = StageCamera::OnSmoothDown.Add([&arrived] { arrived = true; });
    double seconds = 0.0;
    while (!arrived && seconds < _limit) {
      app.Step();
      seconds += 1.0 / 60.0;
    }
    StageCamera::OnSmoothDown.Remove(token);
    return seconds;
  }
  /// Into the stage's play and straight back out through the pause popup's retry.
  void PlayThenRetry() {
    Press(game.briefing.start);
    ASSERT_TRUE(Game().OnGame());
    Pause();
    Game().EndNRetry();  // the pause popup's retry
  }
};

TEST_F(TeachingTest, ATutorialReadToItsEndIsNotShownAgainUntilTheOptionsBringItBack) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Flow().LoadGame(0, 0, false);  // stage 1.1 and its welcome
  Arrive();
  ASSERT_EQ(game.tutorial->m_Page, 0);
  Look("tutorial-first-time");
  ReadTutorial();
  ASSERT_TRUE(BriefingOpen());
  EXPECT_TRUE(TeachingProgress::PagesSeen(0));
  EXPECT_FALSE(TeachingProgress::PagesSeen(1));

  // The retry goes from the descent straight to the briefing.
  PlayThenRetry();
  Arrive();
  EXPECT_TRUE(BriefingOpen());
  EXPECT_FALSE(TutorialShowing());
  Look("retry-straight-to-the-briefing");

  // On the map, the options' row forgets what was read; its check says so.
  Press(game.briefing.back);
  ASSERT_TRUE(MapShown());
  Press(game.screens.optionsBtn, 0.6);
  app.RunFor(1.0);
  Image* mark = game.screens.showTutorialsBtn->GetNode()->Find("Icon")->Get<Image>();
  EXPECT_FALSE(mark->IsEnabled());
  Look("options-show-the-tutorials-again");
  Press(game.screens.showTutorialsBtn);
  EXPECT_TRUE(mark->IsEnabled());
  EXPECT_TRUE(TeachingProgress::NothingTaught());
  EXPECT_FALSE(Prefs::HasKey(TeachingProgress::kKey));
  Look("options-tutorials-will-show");
  Press(game.screens.optionsClose);
  app.RunFor(1.0);

  Press(game.map.stageButtons[0]->GetNode()->Get<Button>());
  Arrive();
  EXPECT_EQ(game.tutorial->m_Page, 0);
  EXPECT_FALSE(BriefingOpen());
}

TEST_F(TeachingTest, ARetryOrTheNextStageDescendsShortlyAndATapSkipsAnyDescent) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  GameplayCamera& camera = *game.stage.scenery.camera;
  Flow().LoadGame(0, 5, true);  // as the map's button of stage 1.6 (without a tutorial) does
  app.RunFor(0.75);  // the map has gone, the stage view is on and the camera starts down
  ASSERT_TRUE(camera.GlidingDown());
  app.RunFor(0.5);
  EXPECT_TRUE(camera.GlidingDown());  // a first descent takes its time
  Look("descent-from-the-map");
  // Any tap ends it: the camera is at the altar and the briefing opens.
  ASSERT_TRUE(app.TapNode(game.descentSkip->m_Catcher));
  EXPECT_FALSE(camera.GlidingDown());
  EXPECT_EQ(camera.GetNode()->LocalPosition(), camera.m_BotPosition);
  app.Step();
  EXPECT_TRUE(BriefingOpen());
  // Once arrived, taps reach what is under them again.
  EXPECT_FALSE(game.descentSkip->m_Catcher->ActiveInHierarchy());

  // A retry descends in a fraction of the first descent.
  app.RunFor(0.6);
  PlayThenRetry();
  EXPECT_LT(SecondsToArrival(), 0.6);
  app.RunFor(0.6);
  EXPECT_TRUE(BriefingOpen());

  // So does the next stage after a win.
  Press(game.briefing.start);
  WinNow();
  Press(game.results.next);
  EXPECT_EQ(Running().m_ID, 6);
  EXPECT_LT(SecondsToArrival(), 0.6);
}

// The map counts the golds won against those that open the next world; a locked world keeps its
// name under the padlock and none of its stages glows as the next; a tap on a locked stage says
// why it is locked, and plays nothing.
TEST_F(TeachingTest, TheMapCountsTheGoldsToTheNextWorldAndALockedStageSaysWhy) {
  for (int s = 0; s < 7; ++s) Prefs::SetInt(SaveDataManager::MedalKey(0, s), s == 3 ? 1 : 0);  // 6 golds, a silver
  Build(true);
  app.RunFor(3.0);
  ASSERT_TRUE(MapShown());
  MainUIController& map = *game.map.controller;
  const LanguageManager& texts = *LanguageManager::Instance();
  EXPECT_EQ(map.m_GoldCountTexts[0]->m_Text, "6 / 8");
  EXPECT_TRUE(map.m_GoldCounts[0]->ActiveInHierarchy());
  EXPECT_FALSE(map.m_GoldCounts[1]->ActiveSelf());  // a locked world shows its own count instead

  game.map.snapH->SnapTo(1);
  app.RunFor(1.0);
  Look("map-locked-world");
  EXPECT_EQ(map.m_WorldNamesTxts[1]->m_Text, texts.GetText(TextKey::Locked, 0));
  EXPECT_TRUE(map.m_WorldLockNames[1]->IsEnabled());
  EXPECT_EQ(map.m_WorldLockNames[1]->m_Text, texts.GetText(TextKey::WorldName, 1));
  EXPECT_FALSE(map.m_SelectIcons[1]->m_Icon->IsEnabled()) << "a locked world's first stage is not the next";
  for (int s = 0; s < 20; ++s) {
    const StageButton& button = *game.map.stageButtons[static_cast<size_t>(20 + s)];
    ASSERT_FALSE(button.IsInteractable()) << s;
    ASSERT_TRUE(button.m_LockIcon->IsEnabled()) << s;
  }
  ASSERT_TRUE(app.TapNode(game.map.stageButtons[20]->GetNode()));
  app.Step();
  Look("map-locked-world-tapped");
  Text* why = map.m_WhyLockedTexts[1];
  EXPECT_TRUE(why->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(why->m_Text, StringFormatter::Format(texts.GetText(TextKey::GoldMedalsNeeded, 0), {"2"}));
  app.RunFor(map.m_WhyLockedSeconds + 0.1);
  EXPECT_FALSE(why->GetNode()->ActiveInHierarchy());
  EXPECT_TRUE(MapShown()) << "a locked stage plays nothing";

  // In an open world a locked stage names the stage to win first.
  game.map.snapH->SnapTo(0);
  app.RunFor(1.0);
  game.map.columnBars[0]->SetValue(0.5f);
  app.RunFor(0.5);
  ASSERT_TRUE(app.TapNode(game.map.stageButtons[9]->GetNode()));
  app.Step();
  Look("map-locked-stage-tapped");
  EXPECT_TRUE(map.m_WhyLockedTexts[0]->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(map.m_WhyLockedTexts[0]->m_Text, StringFormatter::Format(texts.GetText(TextKey::StageLockedWinFirst, 0), {"8"}));

  // Two more golds open the second world: its first stage is the next again, and the count aims
  // at the third.
  SaveDataManager::Instance()->SetMedal(0, 3, 0);
  SaveDataManager::Instance()->SetMedal(0, 7, 0);
  map.Show();
  app.Step();
  EXPECT_EQ(map.m_GoldCountTexts[0]->m_Text, "8 / 25");
  EXPECT_TRUE(map.m_SelectIcons[1]->m_Icon->IsEnabled());
  EXPECT_FALSE(game.map.stageButtons[20]->m_LockIcon->IsEnabled());
  EXPECT_FALSE(map.m_WorldLockNames[1]->IsEnabled());
}

}  // namespace

}  // namespace df::test
