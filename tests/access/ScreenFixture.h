#pragma once
// Every screen the game has so far, built for real on the headless app and brought to the state
// a player sees: the stage map, a stage in play (display, machines, seer, minions), the pause
// popup open over it and the contractor popup open over it. The accessibility checks walk or
// render each of them.

#include <string>

#include "content/art/ArtLibrary.h"
#include "content/scene/LanguageBuilder.h"
#include "content/scene/MapBuilder.h"
#include "content/scene/StageCoreBuilder.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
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

/// StageShort: the stage with no money, every price out of reach.
enum class GameScreen { Map, Stage, StageShort, Pause, Contractor, MAX };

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
    default:
      return "?";
  }
}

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
    std::optional<StageScene> built = BuildStageScene(scene(), {.audio = false, .sharedArt = &SharedArt()});
    if (!built) return false;
    stage = *built;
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

  LanguageManager* texts = nullptr;
  StageScene stage;
};

}  // namespace df::test
