#pragma once
// The real stage scene on the headless app with a stage made in the test: its plague, the
// worshippers who stand at the altar from the start, and the tick clock counted by a recorder
// that hears each tick after the plague and the stage rules.

#include <optional>
#include <string>
#include <vector>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "audience/MinionUI.h"
#include "audio/AudioManager.h"
#include "content/scene/StageScene.h"
#include "frontend/GameplayCamera.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "vocabulary/TickManager.h"
#include "plagues/PlagueControl.h"
#include "platform/render/Image.h"
#include "platform/base/Random.h"
#include "presentation/ImageAnim.h"
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace df::test {

class PlagueStageTest : public SceneTest {
 protected:
  void SetUp() override {
    Random::InitState(7);
    // No machines: the tests put stand-in machines on the zones where they need one.
    std::optional<StageScene> built = BuildStageScene(scene(), {.servants = false});
    ASSERT_TRUE(built.has_value());
    stage = *built;
    stage.audio->m_AllowDebugOfTracksAndSounds = true;  // every sound leaves a log line
    app.Step();                                        // the clock's loop and the audio start
  }

  static StageData MakeStage(PlagueType _plague, std::vector<MinionType> _atStart, int _ticks = 300) {
    StageData data;
    data.m_StageTicks = _ticks;
    data.m_SilverTick = _ticks - 2;
    data.m_BronzeTick = _ticks - 1;
    data.m_Plague = _plague;
    data.m_InstaSpawn = !_atStart.empty();
    data.m_MinionsToSpawnOnStart = std::move(_atStart);
    data.m_Requirements = {{.m_ReqType = RequirementType::Money, .m_Value = 100000}};
    return data;
  }

  /// Sets the stage up and starts it; the tick recorder starts listening after the plague.
  void Play(const StageData& _data) {
    // An earlier stage's end sent the camera up to the god: the altar must be in view again.
    if (GameplayCamera* camera = stage.scenery.camera) camera->TeleportTo(false);
    game()->SetupStageData(_data);
    game()->StartGame();
    ticks.emplace(TickManager::OnTick);
  }

  /// Runs until every worshipper that walks in has arrived.
  void Arrive() {
    ASSERT_TRUE(app.RunUntil(
        [&] {
          for (Minion* m : audience()->m_Minions) {
            if (m->m_State == MinionState::Moving) return false;
          }
          return true;
        },
        20.0));
  }

  /// Runs until _n more ticks have been raised.
  void Ticks(int _n) {
    const int goal = ticks->Count() + _n;
    ASSERT_TRUE(app.RunUntil([&] { return ticks->Count() >= goal; }, _n * 1.5 + 1.0));
  }

  /// Runs to just after the next tick.
  void Tick() { Ticks(1); }

  int Sounds(const std::string& _id) { return log().Count("Playing SFX: " + _id); }

  int CountKind(MinionType _type) {
    int n = 0;
    for (const Minion* m : audience()->m_Minions) n += m->m_State != MinionState::Away && m->m_Type == _type ? 1 : 0;
    return n;
  }

  Minion* Slot(int _i) { return audience()->m_Minions[static_cast<size_t>(_i)]; }
  Node* Body(int _i) { return Slot(_i)->m_VisualAnim->GetNode(); }

  GameManager* game() { return stage.core.game; }
  StageManager* rules() { return stage.core.rules; }
  AudienceManager* audience() { return stage.audience; }
  PlagueControl* control() { return stage.plagues.control; }

  StageScene stage;
  std::optional<Recorder<>> ticks;
};

}  // namespace df::test
