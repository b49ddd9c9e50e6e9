#pragma once
// A stage scene on the headless app: the tick clock, the game manager, the stage rules, the stage
// table and the saved progress, with the clock's loop already running.

#include <initializer_list>
#include <utility>

#include "core/GameManager.h"
#include "core/SaveDataManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "core/TickManager.h"
#include "support/SceneTest.h"

namespace df::test {

class StageFixture : public SceneTest {
 protected:
  void SetUp() override {
    clock = Make<TickManager>("TickManager");
    game = Make<GameManager>("GameManager");
    rules = Make<StageManager>("StageManager");
    table = Make<StageControl>("StageControl");
    save = Make<SaveDataManager>("SaveDataManager");
    app.Step();  // the clock's first frame starts its loop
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
};

}  // namespace df::test
