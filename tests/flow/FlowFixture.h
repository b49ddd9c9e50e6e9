#pragma once
// The flow tests' fixture: the whole game as the program assembles it (language manager, stage,
// map, flow screens, briefing, results, tutorial) on the headless app at 540 × 960, and the
// player's moves through it: taps on the real buttons, the back key, the tutorial's pages.

#include <string>

#include "content/art/ArtLibrary.h"
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "core/GameManager.h"
#include "core/SaveDataManager.h"
#include "core/StageManager.h"
#include "frontend/GlobalManager.h"
#include "frontend/MainUIController.h"
#include "platform/base/PrefStore.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Time.h"
#include "presentation/DimmerCanvasGroup.h"
#include "navigation/SnapControlHorizontal.h"
#include "navigation/ScrollBarEx.h"
#include "frontend/StageButton.h"
#include "frontend/UIPopup_RequirementsInGame.h"
#include "platform/ui/Scrollbar.h"
#include "platform/render/Text.h"
#include "platform/render/Image.h"
#include "presentation/Dimmer.h"
#include "presentation/Popup.h"
#include "support/OffscreenShot.h"
#include "support/SceneTest.h"
#include "text/LanguageManager.h"
#include "text/TutorialController.h"

namespace df::test {

/// Painted once per test program: the map's backdrops are large.
inline ArtLibrary& FlowPictures() {
  static ArtLibrary art(1.0f);
  return art;
}

class FlowTest : public SceneTest {
 protected:
  GameScene game;

  void SetUp() override { Screen::SetSize(540, 960); }
  void TearDown() override { LanguageManager::SetRunOverride(std::nullopt); }

  /// Builds the game; a later run has "FirstRun" stored before the start.
  void Build(bool _laterRun, GameSceneDef _def = {}) {
    if (_laterRun) Prefs::SetInt("FirstRun", 1);
    ASSERT_NE(BuildLanguageManager(scene()), nullptr);
    _def.stage.sharedArt = &FlowPictures();
    std::optional<GameScene> built = BuildGame(scene(), _def);
    ASSERT_TRUE(built.has_value());
    game = std::move(*built);
    app.Step();
  }

  GameManager& Game() { return *GameManager::Instance(); }
  GlobalManager& Flow() { return *game.flow; }
  const StageData& Running() { return StageManager::Instance()->m_StageData; }
  bool MapShown() { return game.map.canvas->IsEnabled(); }
  bool StageShown() { return game.stage.canvas->Get<Canvas>()->IsEnabled(); }
  bool BriefingOpen() { return game.briefing.popup->m_CurrentlyOpen; }
  bool ResultsOpen() { return game.results.popup->m_CurrentlyOpen; }
  bool TutorialShowing() { return game.tutorial->m_Page >= 0 && game.tutorial->m_CGDimmer->m_Alpha > 0.0f; }

  /// Taps a button's element (after letting its window finish opening).
  void Press(Button* _button, double _settle = 0.6) {
    app.RunFor(_settle);
    ASSERT_TRUE(app.TapNode(_button->GetNode())) << _button->GetNode()->Path();
    app.Step();
  }
  /// Steps through the tutorial being shown: its fade-in, one tap per page, its exit.
  void ReadTutorial() {
    app.RunFor(0.6);  // the tutorial's fade-in, and any screen fading out over it
    const int pages = game.tutorial->m_TutosData[static_cast<size_t>(game.tutorial->m_TutoIndex)].PageCount();
    for (int i = 0; i < pages; ++i) {
      ASSERT_TRUE(app.TapNode(game.tutorial->m_Dimmer->GetNode()));
      app.Step();
    }
    app.RunFor(1.1);
  }
  /// The camera's descent: on arrival the briefing opens, or the stage's tutorial first.
  void Arrive() {
    app.RunUntil([this] { return BriefingOpen() || game.tutorial->m_Page == 0; }, 6.0);
    app.RunFor(0.6);  // the window or the tutorial has faded in
  }
  /// The briefing (after the tutorial, if the stage has one), then its start button.
  void BriefAndStart() {
    Arrive();
    if (!BriefingOpen()) ReadTutorial();
    ASSERT_TRUE(BriefingOpen());
    Press(game.briefing.start);
    ASSERT_TRUE(Game().OnGame());
  }
  /// The stage's money requirement met at once (the play itself is the stage tests' business).
  void WinNow() {
    MeetRequirements();
    app.RunFor(Game().m_VictoryPopupDelay + 0.1);
    ASSERT_TRUE(ResultsOpen());
  }
  /// Every requirement met: the stage is won in this call.
  void MeetRequirements() {
    for (const StageData::Requirement& req : Running().m_Requirements) {
      if (req.m_ReqType != RequirementType::Money) {
        StageManager::Instance()->EvaluateRequirement(req.m_ReqType, req.m_Value);
      }
    }
    Game().AddMoney(1000000);
    ASSERT_TRUE(Game().IsGameOver());
  }
  /// The pause popup opened by the HUD's pause button and fully faded in.
  void Pause() {
    app.RunFor(0.5);  // the briefing's dimmer has faded out
    ASSERT_TRUE(app.TapNode(game.stage.hud.pause->GetNode()));
    app.RunFor(0.5);
    ASSERT_TRUE(Game().m_PauseSetup);
  }
  int StoredMedal(int _world, int _stage) { return SaveDataManager::Instance()->GetMedal(_world, _stage); }

  /// With DARKFLOCK_SHOT_DIR set, draws the frame into the picture _name there, for a look at what
  /// the test has brought to the screen (scripts/teaching_shots.sh gathers them); otherwise
  /// nothing is drawn and the test runs as fast.
  void Look(const std::string& _name) {
    if (std::getenv("DARKFLOCK_SHOT_DIR") == nullptr) return;
    OffscreenShot shots(app, "look", Screen::Width(), Screen::Height());
    shots.Shoot(_name);
  }
};

}  // namespace df::test
