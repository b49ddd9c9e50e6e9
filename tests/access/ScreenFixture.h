#pragma once
// Every screen the game has, built for real on the headless app and brought to the state a
// player sees: the stage map, a stage in play (display, machines, seer, minions), the pause popup
// and the contractor popup open over it; and, with the whole game assembled, the options and the
// credits, the briefing (without a plague and with one, between them every requirement type),
// the results of a victory with each medal and of a defeat, the tutorial's first page and the
// exit question. The accessibility checks walk or render each of them.

#include <functional>
#include <string>

#include "audio/AudioManager.h"
#include "content/art/ArtLibrary.h"
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "content/scene/MapBuilder.h"
#include "content/scene/StageCoreBuilder.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "frontend/GlobalManager.h"
#include "frontend/UIPopup_Results.h"
#include "platform/base/PrefStore.h"
#include "text/LabelCheck.h"
#include "text/TutorialController.h"
#include "core/SaveDataManager.h"
#include "core/StageData.h"
#include "frontend/MainUIController.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "presentation/Popup.h"
#include "summoning/Monitor.h"
#include "support/SceneTest.h"
#include "text/AccessibilityOptions.h"
#include "text/LanguageManager.h"

namespace df::test {

/// StageShort: the stage with no money, every price out of reach. The screens from Options on
/// are opened in the whole game.
enum class GameScreen {
  Map,
  Stage,
  StageShort,
  Pause,
  Contractor,
  Options,
  Credits,
  Briefing,
  BriefingPlague,
  VictoryGold,
  VictorySilver,
  VictoryBronze,
  Defeat,
  Tutorial,
  ExitQuestion,
  MAX
};

inline const char* ScreenName(GameScreen _screen) {
  switch (_screen) {
    case GameScreen::Map:
      return "map";
    case GameScreen::Stage:
      return "stage";
    case GameScreen::StageShort:
      return "stage short of money";
    case GameScreen::Pause:
      return "pause popup";
    case GameScreen::Contractor:
      return "contractor popup";
    case GameScreen::Options:
      return "options";
    case GameScreen::Credits:
      return "credits";
    case GameScreen::Briefing:
      return "briefing";
    case GameScreen::BriefingPlague:
      return "briefing with a plague";
    case GameScreen::VictoryGold:
      return "victory gold";
    case GameScreen::VictorySilver:
      return "victory silver";
    case GameScreen::VictoryBronze:
      return "victory bronze";
    case GameScreen::Defeat:
      return "defeat";
    case GameScreen::Tutorial:
      return "tutorial popup";
    case GameScreen::ExitQuestion:
      return "exit question";
    default:
      return "?";
  }
}

/// The text sizes of the larger-text option, each check runs at all three.
inline constexpr AccessibilityOptions::TextSize kTextSizes[] = {
    AccessibilityOptions::TextSize::Normal, AccessibilityOptions::TextSize::Larger, AccessibilityOptions::TextSize::Largest};

/// The pictures, painted once for the whole program.
inline ArtLibrary& SharedArt() {
  static ArtLibrary art(1.0f);
  return art;
}

class ScreenFixture : public SceneTest {
 protected:
  void SetUp() override { Screen::SetSize(540, 960); }
  void TearDown() override {
    AccessibilityOptions::Reset();
    Screen::SetSize(540, 960);
  }

  /// Builds _screen and brings it to what the player sees; false (with a failed expectation)
  /// when something of it could not be built or opened.
  bool Open(GameScreen _screen) {
    texts = BuildLanguageManager(scene());
    if (texts == nullptr) return false;
    if (_screen >= GameScreen::Options) return OpenInGame(_screen);
    if (_screen == GameScreen::Map) {
      if (!BuildStageCore(scene()).has_value()) return false;
      // Half of the first world played, so that its stage buttons are open.
      for (int s = 0; s < 10; ++s) SaveDataManager::Instance()->SetMedal(0, s, s % 3);
      MapParts map = BuildMap(scene(), SharedArt());
      app.Step();
      map.controller->Show();
      app.RunFor(1.0);
      return true;
    }
    std::optional<StageScene> built = BuildStageScene(scene(), {.audio = withAudio, .sharedArt = &SharedArt()});
    if (!built) return false;
    stage = *built;
    if (stage.audio != nullptr) stage.audio->m_AllowDebugOfTracksAndSounds = true;  // each sound is logged
    app.Step();
    StageData data;
    data.m_StageTicks = 6000;
    data.m_SilverTick = 4000;
    data.m_BronzeTick = 5000;
    data.m_InitialMoney = _screen == GameScreen::StageShort ? 0 : 300;
    data.m_Requirements.push_back({.m_ReqType = RequirementType::Money, .m_Value = 1000});
    data.m_Requirements.push_back({.m_ReqType = RequirementType::BloodGeneric, .m_Value = 20});
    data.m_AvailableMinionsInStage.fill(true);
    data.m_InstaSpawn = true;
    data.m_MinionsToSpawnOnStart = {MinionType::Generic, MinionType::PremiumMonk, MinionType::Obstacle};
    data.m_InitialSetupForTV = {MinionType::Generic, MinionType::Generic, MinionType::Generic, MinionType::Generic};
    if (adjustStage) adjustStage(data);
    stage.core.game->SetupStageData(data);
    stage.core.game->SmoothFinished();
    stage.core.game->StartGame();
    app.RunFor(3.0);
    if (_screen == GameScreen::Pause) {
      EXPECT_TRUE(app.TapNode(stage.hud.pause->GetNode()));
      app.RunFor(1.0);
      return stage.pause.popup != nullptr;
    }
    if (_screen == GameScreen::Contractor) {
      EXPECT_TRUE(app.TapNode(stage.seer.monitors[0]->GetNode()));
      app.RunFor(1.0);
    }
    return true;
  }

  /// The whole game after the intro, then _screen opened through it by the player's taps.
  bool OpenInGame(GameScreen _screen) {
    Prefs::SetInt("FirstRun", 1);
    std::optional<GameScene> built = BuildGame(scene(), {.stage = {.sharedArt = &SharedArt()}});
    if (!built) return false;
    game = std::move(*built);
    stage = game.stage;
    app.Step();
    app.RunFor(2.6);  // the intro has faded
    GlobalManager& flow = *game.flow;
    StageData& table = StageControl::Instance()->m_StageWorlds[0].m_Stages[5];
    table.m_TutoIndex = -1;
    auto arrive = [&] {
      app.RunUntil([&] { return game.briefing.popup->m_CurrentlyOpen || game.tutorial->m_Page == 0; }, 6.0);
      app.RunFor(1.0);  // the window or the tutorial has faded in
    };
    auto tap = [&](const Button* _button) {
      const bool hit = app.TapNode(_button->GetNode());
      EXPECT_TRUE(hit) << NodePath(_button->GetNode());
      app.RunFor(1.0);
      return hit;
    };
    switch (_screen) {
      case GameScreen::Options:
        return tap(game.screens.optionsBtn);
      case GameScreen::Credits:
        return tap(game.screens.optionsBtn) && tap(game.screens.creditsBtn);
      case GameScreen::ExitQuestion:
        app.PressBack();
        app.RunFor(1.0);
        return game.screens.exitPopup->m_CurrentlyOpen;
      case GameScreen::Tutorial:
        flow.LoadGame(0, 0, false);  // the first stage opens with the welcome tutorial
        arrive();
        return game.tutorial->m_Page == 0;
      case GameScreen::Briefing:
      case GameScreen::BriefingPlague: {
        // Six rows: the first six requirement types without a plague, the other five (and
        // money) with one.
        const bool plague = _screen == GameScreen::BriefingPlague;
        table.m_Requirements.clear();
        for (int r = plague ? 6 : 0; r < (plague ? 11 : 6); ++r) {
          table.m_Requirements.push_back({.m_ReqType = static_cast<RequirementType>(r), .m_Value = 10 + r});
        }
        if (plague) table.m_Requirements.push_back({.m_ReqType = RequirementType::Money, .m_Value = 2500});
        table.m_InitialMoney = 150;
        table.m_InitialFaith = 2;
        table.m_ServantFortuneLvl = 1;
        table.m_ServantFaithLvl = 2;
        table.m_ServantFearLvl = 3;
        table.m_Plague = plague ? PlagueType::Darkness : PlagueType::MAX;
        flow.LoadGame(0, 5, false);
        arrive();
        return game.briefing.popup->m_CurrentlyOpen;
      }
      default:
        break;
    }
    // The results: the stage played to its end.
    flow.LoadGame(0, 5, false);
    arrive();
    if (!tap(game.briefing.start)) return false;
    if (_screen == GameScreen::Defeat) {
      if (!tap(stage.hud.pause) || !tap(stage.pause.quit)) return false;
    } else {
      for (const StageData::Requirement& req : StageManager::Instance()->m_StageData.m_Requirements) {
        if (req.m_ReqType != RequirementType::Money) StageManager::Instance()->EvaluateRequirement(req.m_ReqType, req.m_Value);
      }
      stage.core.game->AddMoney(1000000);
    }
    app.RunUntil([&] { return game.results.popup->m_CurrentlyOpen; }, 8.0);
    if (!game.results.popup->m_CurrentlyOpen) return false;
    if (_screen == GameScreen::VictorySilver || _screen == GameScreen::VictoryBronze) {
      // The same window showing the other medal, as a slower win fills it.
      game.results.content->Setup(0, _screen == GameScreen::VictorySilver ? 1 : 2);
      game.results.content->Initialize();
    }
    app.RunFor(1.5);
    return true;
  }

  /// Set before Open: the stage screens are built with the game's audio (every sound logged as
  /// "Playing SFX: …"), and their stage definition is changed by adjustStage.
  bool withAudio = false;
  std::function<void(StageData&)> adjustStage;

  LanguageManager* texts = nullptr;
  StageScene stage;
  GameScene game;
};

}  // namespace df::test
