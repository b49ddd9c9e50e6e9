// The application flow through real input: start-up, the first run, the map, a stage's briefing,
// play, results, next stage, retry, quitting, and the back key in every mode.

#include "FlowFixture.h"
#include "core/StageControl.h"

#include <utility>

#include "audio/AudioManager.h"
#include "frontend/FrontUIManager.h"
#include "frontend/UIPopup_Results.h"
#include "frontend/UIRequirementUnit.h"
#include "content/art/FlowArt.h"
#include "presentation/UICanvasGroupControl.h"
#include "support/Recorder.h"
#include "summoning/SeerContractor.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Toggle.h"
#include "text/AccessibilityOptions.h"
#include "text/TextKeys.h"
#include "vocabulary/StringFormatter.h"

namespace df::test {

namespace {

float Alpha(const Node* _node) { return _node->Get<CanvasGroup>()->m_Alpha; }

}  // namespace

TEST_F(FlowTest, FirstRunPlaysTheFirstStageThroughItsTutorialAndReturnsToTheMap) {
  Build(false);
  EXPECT_FALSE(StageShown());
  app.RunFor(2.0);
  // The first stage is set up behind the intro, and the stage view is on.
  EXPECT_EQ(Running().m_WorldID, 0);
  EXPECT_EQ(Running().m_ID, 0);
  EXPECT_TRUE(StageShown());
  EXPECT_FALSE(MapShown());
  EXPECT_FALSE(Prefs::HasKey("FirstRun"));
  app.RunFor(2.6);
  // The first-run screen replaces the intro, and only now is the first run over.
  EXPECT_TRUE(Prefs::HasKey("FirstRun"));
  EXPECT_FLOAT_EQ(Alpha(game.screens.firstRun), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(game.screens.intro), 0.0f);
  EXPECT_FALSE(Game().OnGame());

  AudioManager::Instance()->m_AllowDebugOfTracksAndSounds = true;
  Press(game.screens.firstGameBtn, 0.0);
  EXPECT_FALSE(game.screens.firstGameBtn->m_Interactable);
  // Beginning greets the new god with the gold victory's fanfare, once.
  EXPECT_EQ(log().Count("Playing SFX: VICTORY_GOLD"), 1);
  Arrive();
  EXPECT_EQ(game.tutorial->m_TutoIndex, 0);  // stage 1.1 opens with the welcome tutorial
  EXPECT_FALSE(BriefingOpen());
  BriefAndStart();
  EXPECT_EQ(AudioManager::Instance()->GetCurrentMusicID(), MusicID::WORLD1);
  WinNow();
  EXPECT_EQ(StoredMedal(0, 0), 0);
  Press(game.results.mapVictory);
  EXPECT_TRUE(MapShown());
  EXPECT_FALSE(StageShown());
  EXPECT_EQ(AudioManager::Instance()->GetCurrentMusicID(), MusicID::MENU);
}

TEST_F(FlowTest, ALaterRunShowsTheMapAtTheFirstWorldAfterTheIntro) {
  Build(true);
  Recorder<> shown(Flow().OnDisplayNavigation);
  app.RunFor(1.9);
  EXPECT_FALSE(MapShown());
  app.RunFor(0.2);
  EXPECT_TRUE(MapShown());
  EXPECT_EQ(shown.Count(), 1);
  EXPECT_FALSE(StageShown());
  EXPECT_EQ(AudioManager::Instance()->GetCurrentMusicID(), MusicID::MENU);
  EXPECT_NEAR(game.map.snapH->m_BarToSnap->Value(), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(game.front->m_OptionButton->m_Alpha, 1.0f);
}

TEST_F(FlowTest, DebugStartTakesTheFirstRunPathWhateverIsStored) {
  Build(true);
  Flow().DEBUG_STARTGAME = true;
  app.RunFor(2.1);
  EXPECT_FALSE(MapShown());
  EXPECT_TRUE(StageShown());
}

TEST_F(FlowTest, MapToBriefingToStageToVictoryToTheNextStage) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Press(game.map.stageButtons[0]->GetNode()->Get<Button>(), 0.0);
  // The map goes at once; the stage view 0.2 s later; the descent 0.5 s after that.
  EXPECT_FALSE(MapShown());
  EXPECT_FALSE(StageShown());
  app.RunFor(0.2);
  EXPECT_TRUE(StageShown());
  EXPECT_EQ(game.tutorial->m_Page, -1);
  app.RunFor(0.5);
  EXPECT_EQ(game.tutorial->m_Page, -1);  // the camera glides down first
  BriefAndStart();
  WinNow();
  Press(game.results.next);
  // The next stage comes without the map: set up, then its tutorial and briefing.
  EXPECT_EQ(Running().m_ID, 1);
  EXPECT_FALSE(MapShown());
  Arrive();
  ReadTutorial();
  EXPECT_TRUE(BriefingOpen());
  EXPECT_EQ(game.briefing.content->m_StageID, 1);
}

TEST_F(FlowTest, QuitFromPauseShowsTheDefeatAndItsRetryLoadsTheStageAgain) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Flow().LoadGame(0, 5, false);  // a stage without tutorial
  BriefAndStart();
  const uint8_t run = Game().m_SessionID;
  Pause();
  ASSERT_TRUE(app.TapNode(game.stage.pause.quit->GetNode()));
  app.RunUntil([this] { return ResultsOpen(); }, 6.0);
  ASSERT_TRUE(ResultsOpen());
  EXPECT_EQ(game.results.popup->m_CurContent, 1);
  EXPECT_EQ(StoredMedal(0, 5), -1);
  Press(game.results.retryDefeat);
  EXPECT_EQ(Running().m_ID, 5);
  EXPECT_NE(Game().m_SessionID, run);
  Arrive();
  EXPECT_TRUE(BriefingOpen());
  // Back to the map from the defeat this time.
  Press(game.briefing.start);
  Pause();
  ASSERT_TRUE(app.TapNode(game.stage.pause.quit->GetNode()));
  app.RunUntil([this] { return ResultsOpen(); }, 6.0);
  Press(game.results.mapDefeat);
  EXPECT_TRUE(MapShown());
}

TEST_F(FlowTest, RetryFromThePausePopupLoadsTheSameStage) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Flow().LoadGame(0, 5, false);
  BriefAndStart();
  Pause();
  Game().EndNRetry();  // the pause popup's retry
  Arrive();
  EXPECT_TRUE(BriefingOpen());
  EXPECT_EQ(Running().m_ID, 5);
  EXPECT_FALSE(Game().OnGame());
}

TEST_F(FlowTest, BackKeyOnTheMapClosesCreditsThenOptionsThenAsksToLeave) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Recorder<> exits(Flow().OnExitGame);
  Press(game.screens.optionsBtn, 0.0);
  app.RunFor(0.6);
  EXPECT_FLOAT_EQ(game.front->m_OptionsPopup->m_Alpha, 1.0f);
  Press(game.screens.creditsBtn, 0.0);
  EXPECT_TRUE(Flow().m_DisplayingCredits);
  app.PressBack();  // credits → options
  EXPECT_FALSE(Flow().m_DisplayingCredits);
  EXPECT_FLOAT_EQ(game.front->m_OptionsPopup->m_Alpha, 1.0f);
  app.PressBack();  // options close, the dimmer fades out
  EXPECT_FALSE(Flow().m_DisplayingOptions);
  app.RunFor(0.6);
  EXPECT_FLOAT_EQ(game.front->m_Dimmer->m_Alpha, 0.0f);
  EXPECT_FALSE(game.front->m_Dimmer->m_BlocksRaycasts);
  // Nothing open: the exit question, 0.1 s later; back again answers no.
  app.PressBack();
  EXPECT_FALSE(game.screens.exitPopup->m_CurrentlyOpen);
  app.RunFor(0.1);
  EXPECT_TRUE(game.screens.exitPopup->m_CurrentlyOpen);
  app.RunFor(0.5);
  app.PressBack();
  EXPECT_FALSE(game.screens.exitPopup->m_CurrentlyOpen);
  EXPECT_EQ(exits.Count(), 0);
  // It can be asked again; no closes it, and then yes leaves.
  app.RunFor(0.5);
  app.PressBack();
  app.RunFor(0.1);
  Press(game.screens.exitNo);
  EXPECT_FALSE(game.screens.exitPopup->m_CurrentlyOpen);
  app.RunFor(0.5);
  app.PressBack();
  app.RunFor(0.1);
  Press(game.screens.exitYes);
  EXPECT_EQ(exits.Count(), 1);
}

TEST_F(FlowTest, BackKeyInAStagePausesItAndResumesOnlyAFullyShownPauseAndLeavesTheBriefingOpen) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Flow().LoadGame(0, 5, false);
  Arrive();
  app.PressBack();  // the briefing ignores the back key
  EXPECT_TRUE(BriefingOpen());
  Press(game.briefing.start);
  app.RunFor(0.5);  // the briefing's dimmer has faded out: the stage runs uncovered
  const int32_t ticks = StageManager::Instance()->m_CurStageTicks;
  app.PressBack();  // pauses the running stage
  EXPECT_EQ(Time::Scale(), 0.0f);
  EXPECT_TRUE(Game().m_PausePopup->m_CurrentlyOpen);
  app.Step();
  app.PressBack();  // still fading in: nothing
  EXPECT_EQ(Time::Scale(), 0.0f);
  app.RunFor(0.5);
  EXPECT_TRUE(Flow().m_GamePaused);
  EXPECT_EQ(StageManager::Instance()->m_CurStageTicks, ticks);
  app.PressBack();
  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_FALSE(Flow().m_GamePaused);
  app.RunFor(0.6);
  app.PressBack();  // and again: each press on the running stage pauses it
  EXPECT_EQ(Time::Scale(), 0.0f);
}

TEST_F(FlowTest, BackKeyOnTheResultsLeadsToTheMapOnceTheyHaveOpened) {
  Build(true);
  app.RunFor(2.6);
  for (const bool victory : {true, false}) {
    SCOPED_TRACE(victory ? "victory" : "defeat");
    Flow().LoadGame(0, 5, false);
    BriefAndStart();
    if (victory) {
      MeetRequirements();
    } else {
      Pause();
      ASSERT_TRUE(app.TapNode(game.stage.pause.quit->GetNode()));
    }
    app.RunUntil([this] { return ResultsOpen(); }, 6.0);
    ASSERT_TRUE(ResultsOpen());
    app.PressBack();  // the window still fades in: it stays
    EXPECT_TRUE(ResultsOpen());
    EXPECT_FALSE(MapShown());
    app.RunFor(0.6);
    app.PressBack();
    app.RunFor(0.6);
    EXPECT_FALSE(ResultsOpen());
    EXPECT_TRUE(MapShown());
  }
  EXPECT_EQ(StoredMedal(0, 5), 0);  // the victory's medal was stored on the way
}

TEST_F(FlowTest, TheBriefingsBackButtonReturnsToTheMap) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Press(game.map.stageButtons[0]->GetNode()->Get<Button>(), 0.0);
  Arrive();
  ReadTutorial();
  ASSERT_TRUE(BriefingOpen());
  Press(game.briefing.back);
  EXPECT_TRUE(MapShown());
  EXPECT_FALSE(Game().OnGame());
}

TEST_F(FlowTest, OptionsSetTheLanguageAtOnceAndKeepTheMuteChoices) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Press(game.screens.optionsBtn, 0.0);
  Press(game.screens.languageBtns[2]);
  EXPECT_EQ(LanguageManager::Instance()->SelectedLang, LanguageManager::Lang::French);
  EXPECT_EQ(Prefs::GetInt("SelectedLang", -1), 2);
  EXPECT_EQ(game.screens.creditsBtn->GetNode()->Find("Caption")->Get<Text>()->m_Text, "Crédits");
  Press(game.screens.musicToggle, 0.0);
  EXPECT_TRUE(AudioManager::Instance()->IsMusicMuted());
  EXPECT_EQ(Prefs::GetInt("MutedMusic", 0), 1);
  EXPECT_EQ(game.front->m_MusicIcon->m_Sprite, game.front->m_MusicOff);
  Press(game.screens.sfxToggle, 0.0);
  EXPECT_TRUE(AudioManager::Instance()->IsSFXMuted());
  EXPECT_EQ(game.front->m_SFXIcon->m_Sprite, game.front->m_SFXOff);
}

// The pill of the language in use stands apart from the other two, whoever chose it: the stored
// choice when the options open, then the player's press.
TEST_F(FlowTest, TheOptionsMarkTheLanguageInUse) {
  Build(true);
  app.RunFor(2.6);
  Press(game.screens.optionsBtn, 0.0);
  auto pill = [&](int _lang) { return game.screens.languageBtns[_lang]->GetNode()->Get<Image>()->m_Sprite; };
  const int before = static_cast<int>(LanguageManager::Instance()->SelectedLang);
  const int other = (before + 1) % 3;
  EXPECT_NE(pill(before), pill(other));
  EXPECT_EQ(pill(other), pill((before + 2) % 3));
  Press(game.screens.languageBtns[other]);
  EXPECT_EQ(pill(before), pill((before + 2) % 3));
  EXPECT_NE(pill(other), pill(before));
}

// The accessibility rows of the options: each press changes and stores its option at once, the
// toggles show their state, the size button names the size in use (in the language in use).
TEST_F(FlowTest, OptionsSetTheAccessibilityChoicesAndRememberThem) {
  struct Restore {
    ~Restore() { AccessibilityOptions::Reset(); }
  } restore;
  Build(true);
  app.RunFor(2.6);
  Press(game.screens.optionsBtn, 0.0);
  auto caption = [](Button* _b) { return _b->GetNode()->Find("Caption")->Get<Text>()->m_Text; };
  auto icon = [](Button* _b) { return _b->GetNode()->Find("Icon")->Get<Image>()->m_Sprite; };
  EXPECT_EQ(caption(game.screens.tapToCarryToggle), "Tap to carry");
  EXPECT_EQ(caption(game.screens.textSizeBtn), "Normal text");
  EXPECT_EQ(caption(game.screens.reduceFlashingToggle), "Reduce flashing and shaking");
  const Sprite* offIcon = icon(game.screens.tapToCarryToggle);
  Press(game.screens.tapToCarryToggle);  // once the window has opened
  EXPECT_TRUE(AccessibilityOptions::TapToCarry());
  EXPECT_EQ(Prefs::GetInt("A11yTapToCarry", 0), 1);
  EXPECT_NE(icon(game.screens.tapToCarryToggle), offIcon);
  Press(game.screens.reduceFlashingToggle, 0.0);
  EXPECT_TRUE(AccessibilityOptions::ReduceFlashing());
  EXPECT_EQ(Prefs::GetInt("A11yReduceFlashing", 0), 1);
  Press(game.screens.textSizeBtn, 0.0);
  EXPECT_EQ(AccessibilityOptions::GetTextSize(), AccessibilityOptions::TextSize::Larger);
  EXPECT_EQ(caption(game.screens.textSizeBtn), "Large text");
  EXPECT_FLOAT_EQ(Renderer::TextScale(), 1.25f);
  Press(game.screens.textSizeBtn, 0.0);
  Press(game.screens.languageBtns[1]);
  EXPECT_EQ(caption(game.screens.textSizeBtn), "Texto más grande");
  Press(game.screens.textSizeBtn, 0.0);  // round to the normal size
  EXPECT_EQ(AccessibilityOptions::GetTextSize(), AccessibilityOptions::TextSize::Normal);
  EXPECT_EQ(Prefs::GetInt("A11yTextScale", -1), 0);
  Press(game.screens.tapToCarryToggle, 0.0);
  EXPECT_FALSE(AccessibilityOptions::TapToCarry());
  EXPECT_EQ(icon(game.screens.tapToCarryToggle), offIcon);
}

TEST_F(FlowTest, TheOptionsRowsKeepTheirCaptionsClearOfTheirStatePictures) {
  Build(true);
  app.RunFor(2.6);
  Press(game.screens.optionsBtn, 0.0);
  const struct {
    const char* row;
    const Node* node;
  } rows[] = {
      {"music", game.screens.musicToggle->GetNode()},
      {"sound", game.screens.sfxToggle->GetNode()},
      {"full screen", game.screens.fullScreenToggle->GetNode()},
      {"tap to carry", game.screens.tapToCarryToggle->GetNode()},
      {"reduce flashing", game.screens.reduceFlashingToggle->GetNode()},
  };
  for (const auto& r : rows) {
    // The caption's text is fitted within its rectangle, so the rectangles must not meet.
    const Rect icon = r.node->Find("Icon")->WorldRect();
    const Rect caption = r.node->Find("Caption")->WorldRect();
    EXPECT_GE(caption.x, icon.Max().x) << r.row;
    EXPECT_LE(caption.Max().x, r.node->WorldRect().Max().x) << r.row;
  }
}

// The intro is not a still: the blood moon rises behind the temple for as long as it shows, and
// stops below the game's name and its line at every shape of screen.
TEST_F(FlowTest, TheIntroMoonRisesAndStopsClearOfTheTitle) {
  Build(false);
  const Node* moon = game.screens.intro->FindChild("Backdrop")->FindChild("Moon");
  ASSERT_NE(moon, nullptr);
  std::vector<float> heights;
  for (const double wait : {0.5, 2.0, 0.9}) {  // at about 0.5, 2.5 and 3.4 s
    app.RunFor(wait);
    heights.push_back(moon->WorldRect().y);
  }
  EXPECT_LT(heights[0], heights[1]);
  EXPECT_LT(heights[1], heights[2]);
  app.RunFor(1.0);  // risen
  for (const auto& [w, h] : {std::pair{540, 960}, {1080, 2340}, {390, 844}, {768, 1024}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Screen::SetSize(w, h);
    app.Step();
    // The disc, without its glow: the middle of the moon's picture.
    const Rect picture = moon->WorldRect();
    const float disc = picture.height * flowart::kIntroMoonRadius / flowart::kIntroMoonSize;
    const float discTop = picture.y + picture.height * 0.5f + disc;
    for (const char* words : {"Title", "Tagline"}) {
      const Rect label = game.screens.intro->FindChild(words)->WorldRect();
      EXPECT_GT(label.y, discTop) << words;
    }
  }
  Screen::SetSize(540, 960);
}

TEST_F(FlowTest, TheIntroAndFirstRunBackdropsCoverTheScreenAtEveryShape) {
  Build(false);
  for (const auto& [w, h] : {std::pair{540, 960}, {1080, 2340}, {390, 844}, {768, 1024}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Screen::SetSize(w, h);
    app.Step();
    for (const Node* screen : {game.screens.intro, game.screens.firstRun}) {
      const Rect whole = screen->WorldRect();
      const Rect backdrop = screen->FindChild("Backdrop")->WorldRect();
      // No band of the scene behind at any side; the picture keeps its proportions.
      EXPECT_LE(backdrop.x, whole.x + 0.5f) << screen->Name();
      EXPECT_LE(backdrop.y, whole.y + 0.5f) << screen->Name();
      EXPECT_GE(backdrop.Max().x, whole.Max().x - 0.5f) << screen->Name();
      EXPECT_GE(backdrop.Max().y, whole.Max().y - 0.5f) << screen->Name();
      EXPECT_NEAR(backdrop.width / backdrop.height, Screen::kReferenceWidth / Screen::kReferenceHeight, 0.01f)
          << screen->Name();
    }
  }
  Screen::SetSize(540, 960);
}

TEST_F(FlowTest, ResultsKeepOnlyABetterMedalAndTheLastStageOfAWorldHasNoNextButton) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  SaveDataManager::Instance()->SetMedal(0, 4, 0);
  Flow().LoadGame(0, 4, false);
  BriefAndStart();
  WinNow();
  UIPopup_Results& results = *game.results.content;
  // A silver win after a stored gold: the popup shows silver, the gold stays.
  results.Setup(0, 1);
  results.Initialize();
  EXPECT_EQ(results.m_MedalName->m_Text, LanguageManager::Instance()->GetText("MedalName", 1));
  EXPECT_EQ(StoredMedal(0, 4), 0);
  EXPECT_TRUE(game.results.next->m_Interactable);
  EXPECT_FLOAT_EQ(game.results.mapVictory->GetNode()->AnchoredPosition().x, -results.m_BtnPos3X);
  // The twentieth stage of a world: no next stage, two buttons closer together.
  results.m_StageID = 19;
  results.m_Victory = true;
  results.Initialize();
  EXPECT_FALSE(game.results.next->m_Interactable);
  EXPECT_FLOAT_EQ(game.results.mapVictory->GetNode()->AnchoredPosition().x, -results.m_BtnPos2X);
  EXPECT_FLOAT_EQ(game.results.retryVictory->GetNode()->AnchoredPosition().x, results.m_BtnPos2X);
  // A table whose first world ends at its fifth stage: that stage is the world's last.
  StageControl::Instance()->m_StageWorlds[0].m_Stages.resize(5);
  results.m_StageID = 4;
  results.Initialize();
  EXPECT_FALSE(game.results.next->m_Interactable);
  EXPECT_FLOAT_EQ(game.results.mapVictory->GetNode()->AnchoredPosition().x, -results.m_BtnPos2X);
}

// Beside the time taken the victory shows the times up to which gold and silver are won, and the
// stage's best time, which a slower win keeps and a faster one replaces ("new best").
TEST_F(FlowTest, ResultsShowTheMedalTimesAndKeepTheBestTime) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Flow().LoadGame(0, 5, false);
  BriefAndStart();
  app.RunFor(5.0);
  WinNow();
  UIPopup_Results& results = *game.results.content;
  const StageData& data = Running();
  const LanguageManager& texts = *LanguageManager::Instance();
  const auto best = [&](std::string_view _key, int _ticks) {
    return StringFormatter::Format(texts.GetText(_key, 0), {StringFormatter::TimeFormat(_ticks)});
  };
  const int first = StageManager::Instance()->m_CurStageTicks;
  ASSERT_GT(first, 2);
  EXPECT_EQ(results.m_GoldTimeVic->m_Text, StringFormatter::TimeFormat(data.m_SilverTick));
  EXPECT_EQ(results.m_SilverTimeVic->m_Text, StringFormatter::TimeFormat(data.m_BronzeTick));
  EXPECT_EQ(results.m_BestTimeVic->m_Text, best(TextKey::ResultsBest, first));  // a first win is its own best
  EXPECT_EQ(SaveDataManager::Instance()->GetBestTime(0, 5), first);

  StageManager::Instance()->m_CurStageTicks = first + 10;
  results.Initialize();
  EXPECT_EQ(results.m_BestTimeVic->m_Text, best(TextKey::ResultsBest, first));
  StageManager::Instance()->m_CurStageTicks = first - 2;
  results.Initialize();
  EXPECT_EQ(results.m_BestTimeVic->m_Text, best(TextKey::ResultsNewBest, first - 2));
  EXPECT_EQ(SaveDataManager::Instance()->GetBestTime(0, 5), first - 2);
}

// A defeat says why: each requirement's progress of its target, with how much it was short or
// that it was met, and no row for a requirement the stage does not have.
TEST_F(FlowTest, ADefeatShowsWhatEachRequirementLackedAtTheEnd) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  StageData& table = StageControl::Instance()->m_StageWorlds[0].m_Stages[5];
  table.m_Requirements = {{.m_ReqType = RequirementType::Money, .m_Value = 900},
                          {.m_ReqType = RequirementType::BloodGeneric, .m_Value = 6},
                          {.m_ReqType = RequirementType::BloodHuchback, .m_Value = 2}};
  Flow().LoadGame(0, 5, false);
  BriefAndStart();
  Pause();  // the vault's income stands still from here
  StageManager::Instance()->EvaluateRequirement(RequirementType::BloodGeneric, 4);
  StageManager::Instance()->EvaluateRequirement(RequirementType::BloodHuchback, 2);
  Game().SetMoney(250);
  ASSERT_TRUE(app.TapNode(game.stage.pause.quit->GetNode()));
  app.RunUntil([this] { return ResultsOpen(); }, 6.0);
  ASSERT_EQ(game.results.popup->m_CurContent, 1);
  app.RunFor(0.6);
  Look("defeat-what-was-missing");
  const UIPopup_Results& r = *game.results.content;
  const LanguageManager& texts = *LanguageManager::Instance();
  const auto shortBy = [&](int _n) { return StringFormatter::Format(texts.GetText(TextKey::ResultsShortBy, 0), {std::to_string(_n)}); };
  const struct {
    const char* progress;
    std::string shortfall;
  } rows[] = {{"250/900", shortBy(650)}, {"4/6", shortBy(2)}, {"2/2", texts.GetText(TextKey::ResultsMet, 0)}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(r.m_DefeatRows[i]->IsVisible());
    EXPECT_EQ(r.m_DefeatRows[i]->m_Text->m_Text, rows[i].progress);
    EXPECT_EQ(r.m_DefeatShortfalls[i]->m_Text, rows[i].shortfall);
    EXPECT_EQ(r.m_DefeatShortfalls[i]->m_Color, i < 2 ? r.m_ShortColor : r.m_MetColor);
  }
  EXPECT_FALSE(r.m_DefeatRows[3]->IsVisible());
  EXPECT_FALSE(r.m_DefeatShortfalls[3]->IsEnabled());
}

TEST_F(FlowTest, AResultsButtonPressedWhileTheWindowFadesInDoesNothing) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Flow().LoadGame(0, 4, false);
  BriefAndStart();
  MeetRequirements();
  app.RunUntil([this] { return ResultsOpen(); }, Game().m_VictoryPopupDelay + 1.0);
  ASSERT_TRUE(game.results.popup->m_Dimmer->OnFade());
  game.results.content->OnClick(3);
  EXPECT_FALSE(MapShown());
  app.RunFor(0.5);
  game.results.content->OnClick(3);
  EXPECT_TRUE(MapShown());
}

}  // namespace df::test

namespace df::test {

TEST_F(FlowTest, BackKeyClosesTheSummoningPopupOfAStageLoadedFromTheMap) {
  Build(true);
  app.RunFor(2.6);
  Flow().LoadGame(0, 4, false);
  BriefAndStart();
  SeerContractor* seer = SeerContractor::Instance();
  ASSERT_NE(seer, nullptr);
  seer->SlotClicked(0);
  app.RunFor(0.6);
  ASSERT_TRUE(Flow().m_DisplayingMonitors);
  app.PressBack();
  app.RunFor(0.6);
  EXPECT_FALSE(Flow().m_DisplayingMonitors);
}

}  // namespace df::test
