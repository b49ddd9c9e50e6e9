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
    // The tests count the ticks, coins and faith points of these kinds; the game's own minion
    // table is tuned for balance and moves, so the kinds they use are pinned here.
    const auto pin = [&](MinionType _type, int _search, std::vector<int32_t> _pray, std::vector<int32_t> _gold, int _cost) {
      MinionData& d = audience->m_MinionsData[static_cast<size_t>(_type)];
      d.m_SearchTime = _search;
      d.m_PrayTime = std::move(_pray);
      d.m_GoldPerLvl = std::move(_gold);
      d.m_SummonCost = _cost;
    };
    pin(MinionType::Generic, 4, {5, 10, 20}, {3, 6, 12, 24}, 5);
    pin(MinionType::PremiumMonk, 10, {10, 20, 35}, {8, 15, 30, 55}, 20);
    pin(MinionType::PremiumGasMask, 28, {28, 50, 80}, {26, 52, 95, 160}, 110);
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
