#pragma once
// A stage scene on the headless app: the tick clock, the game manager, the stage rules, the stage
// table and the saved progress, with the clock's loop already running.

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/SaveDataManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "platform/render/Image.h"
#include "presentation/Dimmer.h"
#include "presentation/Popup.h"
#include "presentation/UIPopup.h"
#include "support/SceneTest.h"
#include "vocabulary/TickManager.h"

namespace df::test {

/// A results content that keeps what it was given.
class ResultsProbe : public UIPopup {
 public:
  void Setup(int _value, int _valueAux) override { setups.push_back({_value, _valueAux}); }
  void Initialize() override { ++initializations; }
  std::vector<std::pair<int, int>> setups;
  int initializations = 0;
};

class StageFixture : public SceneTest {
 protected:
  void SetUp() override {
    clock = Make<TickManager>("TickManager");
    game = Make<GameManager>("GameManager");
    rules = Make<StageManager>("StageManager");
    table = Make<StageControl>("StageControl");
    save = Make<SaveDataManager>("SaveDataManager");
    game->m_PausePopup = MakePopup("PausePopup");
    game->m_ResultsPopup = MakePopup("ResultsPopup");
    results = game->m_ResultsPopup->GetNode()->AddComponent<ResultsProbe>();
    game->m_ResultsPopupUI = results;
    app.Step();  // the clock's first frame starts its loop
  }

  /// A popup with its own dimmer (an image that fades in 0.3 s of real time).
  Popup* MakePopup(const std::string& _name) {
    Node* root = MakeNode(_name, nullptr, true);
    Node* dim = MakeNode("Dimmer", root, true);
    dim->AddComponent<Image>();
    auto* popup = root->AddComponent<Popup>();
    popup->m_Dimmer = dim->AddComponent<Dimmer>();
    return popup;
  }

  /// A stage of world _world, stage _stage with these requirements and time limit.
  static StageData MakeStage(std::initializer_list<std::pair<RequirementType, int>> _reqs, int _ticks = 100,
                             int _silver = 40, int _bronze = 70, int _world = 0, int _stage = 0) {
    StageData data;
    data.m_WorldID = _world;
    data.m_ID = _stage;
    data.m_StageTicks = _ticks;
    data.m_SilverTick = _silver;
    data.m_BronzeTick = _bronze;
    for (const auto& [type, value] : _reqs) data.m_Requirements.push_back({.m_ReqType = type, .m_Value = value});
    return data;
  }

  /// Sets the stage up and starts it, as the flow and the briefing do.
  void Play(const StageData& _data) {
    game->SetupStageData(_data);
    game->StartGame();
  }

  /// Runs frames until the stage rules have counted _ticks ticks (or 10 minutes have passed).
  bool RunToTick(int _ticks) {
    return app.RunUntil([&] { return rules->m_CurStageTicks >= _ticks; }, 600.0);
  }

  TickManager* clock = nullptr;
  GameManager* game = nullptr;
  StageManager* rules = nullptr;
  StageControl* table = nullptr;
  SaveDataManager* save = nullptr;
  ResultsProbe* results = nullptr;
};

}  // namespace df::test
