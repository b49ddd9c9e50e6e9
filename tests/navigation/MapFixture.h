#pragma once
// The map tests' fixture: the language manager, the stage core (saved progress, stage table) and
// the map as the game assembles them, on the headless app at 540 × 960, the map shown.

#include <string>

#include "content/art/ArtLibrary.h"
#include "content/scene/LanguageBuilder.h"
#include "content/scene/MapBuilder.h"
#include "content/scene/StageCoreBuilder.h"
#include "core/SaveDataManager.h"
#include "frontend/MainUIController.h"
#include "platform/scene/Screen.h"
#include "support/SceneTest.h"
#include "text/LanguageManager.h"

namespace df::test {

/// The pictures are painted once per test program: the backdrops are large.
inline ArtLibrary& MapPictures() {
  static ArtLibrary art(1.0f);
  return art;
}

class MapTest : public SceneTest {
 protected:
  MapParts map;

  /// The language manager and the stage core come first: the saved progress may be written
  /// before the map is built.
  void SetUp() override {
    Screen::SetSize(540, 960);
    ASSERT_NE(BuildLanguageManager(scene()), nullptr);
    ASSERT_TRUE(BuildStageCore(scene()).has_value());
  }
  void TearDown() override {
    Screen::SetSize(540, 960);
    LanguageManager::SetRunOverride(std::nullopt);
  }

  /// Builds the map, lets the first frame run, then shows the map as the flow does.
  void Build(const MapDef& _def = {}) {
    map = BuildMap(scene(), MapPictures(), _def);
    app.Step();
    map.controller->Show();
    app.Step();
  }
  SaveDataManager& Save() { return *SaveDataManager::Instance(); }
  StageButton* ButtonOf(int _world, int _stage) { return map.stageButtons[static_cast<size_t>(_world * 20 + _stage)]; }
};

}  // namespace df::test
