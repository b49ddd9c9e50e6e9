#pragma once
// The real stage scene (altar, drop zones, seer machine, contractor popup) on the headless app,
// with helpers that count game ticks and play a stage from its set-up to its start.

#include <optional>

#include "audience/AudienceManager.h"
#include "content/scene/LanguageBuilder.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "vocabulary/TickManager.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "presentation/ImageAnim.h"
#include "presentation/Popup.h"
#include "summoning/Monitor.h"
#include "summoning/SearchBoost.h"
#include "summoning/SearchMonitor.h"
#include "summoning/SeerContractor.h"
#include "support/SceneTest.h"
#include "text/LanguageManager.h"

namespace df::test {

class SeerFixture : public SceneTest {
 protected:
  using Seer = SeerContractor::AnimState;

  void SetUp() override {
    // Counts every tick the clock raises, in play or not (subscribed before the seer).
    TickManager::OnTick.Add([this] { ++ticks; }, &m_Life);
    texts = BuildLanguageManager(scene());
    ASSERT_NE(texts, nullptr);
    std::optional<StageScene> built = BuildStageScene(scene(), {.audio = false});
    ASSERT_TRUE(built.has_value());
    stage = *built;
    game = stage.core.game;
    rules = stage.core.rules;
    audience = stage.audience;
    seer = stage.seer.seer;
    app.Step();
  }

  /// A stage with the seer's four slots searching Generic (4 ticks each).
  static StageData MakeStage() {
    StageData data;
    data.m_StageTicks = 600;
    data.m_SilverTick = 400;
    data.m_BronzeTick = 500;
    data.m_InitialMoney = 300;
    data.m_Requirements.push_back({.m_ReqType = RequirementType::Money, .m_Value = 100000});
    data.m_AvailableMinionsInStage.fill(true);
    data.m_InitialSetupForTV = {MinionType::Generic, MinionType::Generic, MinionType::Generic, MinionType::Generic};
    return data;
  }

  /// Set-up, the camera's arrival and the start, as the flow and the briefing do.
  void Play(const StageData& _data) {
    game->SetupStageData(_data);
    game->SmoothFinished();
    game->StartGame();
  }

  /// Runs until _n more ticks have been raised.
  bool RunTicks(int _n) {
    const int goal = ticks + _n;
    return app.RunUntil([&] { return ticks >= goal; }, 600.0);
  }

  /// Runs until every search screen searches (0.5 s after a round is bought).
  bool RunToSearching() {
    return app.RunUntil([&] { return AllScreens(SearchState::Searching); }, 5.0);
  }

  bool AllScreens(SearchState _state) const {
    for (const SearchMonitor* s : stage.seer.screens) {
      if (s->m_State != _state) return false;
    }
    return true;
  }

  SearchMonitor* Screen(int _i) const { return stage.seer.screens[static_cast<size_t>(_i)]; }
  int Anim(const ImageAnim* _anim) const { return _anim->CurAnimID(); }
  int SeerLook() const { return seer->m_ContractorSeerAnim->CurAnimID(); }
  static int Look(SeerContractor::SeerLibraryID _id) { return static_cast<int>(_id); }

  StageScene stage;
  GameManager* game = nullptr;
  StageManager* rules = nullptr;
  AudienceManager* audience = nullptr;
  SeerContractor* seer = nullptr;
  LanguageManager* texts = nullptr;
  int ticks = 0;

 private:
  Trackable m_Life;
};

}  // namespace df::test
