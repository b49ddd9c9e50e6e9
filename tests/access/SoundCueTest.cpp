// Every sound that tells the player something has a picture at the same moment: each event is
// driven on the real stage with the game's audio, frame by frame until its sound is heard, and in
// that very frame its cue must be showing — a medal mark struck off and the sky's flash for a lost
// medal, the cross over the machine for a refused drop, the disabled robot's sparks and countdown,
// its explosion, the found soul leaving its screen for the altar, the stone breaking, the flies
// swarming, the meteors falling.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "ScreenFixture.h"
#include "audience/AudienceManager.h"
#include "audience/DragNDropManager.h"
#include "audience/Minion.h"
#include "audience/MinionUI.h"
#include "content/scene/PlagueBuilder.h"
#include "frontend/GodBar.h"
#include "plagues/PlagueSodomNGomorrah.h"
#include "plagues/StageFXManager.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "presentation/ImageAnim.h"
#include "servants/ServantFortune.h"
#include "summoning/BoostGear.h"
#include "summoning/SearchBoost.h"
#include "summoning/SearchMonitor.h"

namespace df::test {
namespace {

class SoundCue;

struct CueCase {
  const char* name;
  /// The sound as the audio logs it.
  const char* sound;
  /// Changes to the stage before it is built (may be empty).
  std::function<void(StageData&)> stage;
  /// What the player or the game does; false when it could not be done.
  std::function<bool(SoundCue&)> drive;
  /// Empty when the cue shows, else what is missing.
  std::function<std::string(SoundCue&)> cue;
};

class SoundCue : public ScreenFixture, public ::testing::WithParamInterface<CueCase> {
 public:
  using ScreenFixture::stage;
  using SceneTest::app;

  int Heard(const std::string& _sfx) { return log().Count("Playing SFX: " + _sfx); }

  Minion* Slot(int _i) { return stage.audience->GetMinion(_i); }
  int SlotOf(MinionType _type) {
    for (int i = 0; i < 12; ++i) {
      if (Minion* m = stage.audience->GetMinion(i); m != nullptr && m->m_Type == _type) return i;
    }
    return -1;
  }
  /// Drags the first minion of _type onto machine _servant, as the player does.
  bool DragKind(MinionType _type, int _servant) {
    const int slot = SlotOf(_type);
    if (slot < 0) return false;
    app.RunUntil([&] { return Slot(slot)->m_State == MinionState::Idle; }, 10.0);
    return app.Drag(Slot(slot)->m_VisualAnim->GetNode(), stage.zones[static_cast<size_t>(_servant)]);
  }

  /// An effect is seen: it is playing on an active node.
  static bool Shows(const ParticleEmitter* _fx) { return _fx != nullptr && _fx->IsActiveAndEnabled() && _fx->IsPlaying(); }
  static bool Shows(const Graphic* _g) { return _g != nullptr && _g->IsActiveAndEnabled() && _g->EffectiveAlpha() > 0.05f; }
  /// The sky flashes (its overlay starts the flash, or the calm glow when flashing is reduced).
  static std::string SkyFlashes() {
    const StageFXManager* fx = StageFXManager::Instance();
    if (fx == nullptr || fx->m_LightningAnim == nullptr) return "no lightning";
    return fx->m_LastFlashAt >= Time::UnscaledNow() - 0.05 ? "" : "the sky does not flash";
  }
  static std::string MedalStruck(const MedalPoint& _point) {
    if (_point.m_FrontAnim == nullptr) return "no medal mark";
    return _point.m_FrontAnim->CurAnimID() == 1 ? "" : "the medal mark is not struck off";
  }
};

/// The time bar of the stage.
GodBar* Bar() { return dynamic_cast<GodBar*>(Seam<StageTimeBar>::Get()); }

void ShortStage(StageData& _data) {
  // The gold lapses after 4 ticks, the silver after 7, the stage after 10.
  _data.m_StageTicks = 10;
  _data.m_SilverTick = 4;
  _data.m_BronzeTick = 7;
}

void WithBoost(StageData& _data) {
  _data.m_InitFreeMinions = true;
  _data.m_EnableSearchBoost = true;
  _data.m_InitialSetupForTV = {MinionType::PremiumGasMask, MinionType::PremiumGasMask, MinionType::PremiumGasMask,
                               MinionType::PremiumGasMask};
}

/// Waits for the boost game, then taps its button once the pointer is on the target (_hit) or
/// well off it.
bool TapBoost(SoundCue& _t, bool _hit) {
  SearchBoost* boost = _t.stage.seer.boost;
  if (!_t.app.RunUntil([&] { return boost->m_Interactable && _t.stage.seer.boostButton->m_Interactable; }, 10.0)) return false;
  const BoostGear* gear = boost->m_Gear;
  const auto off = [gear] { return std::fabs(gear->m_PointerPos - gear->m_TargetPos); };
  if (!_t.app.RunUntil([&] { return _hit ? off() <= gear->m_TargetTolerance * 0.5f : off() > gear->m_TargetTolerance + 15.0f; },
                       10.0)) {
    return false;
  }
  return _t.app.TapNode(_t.stage.seer.boostButton->GetNode());
}

void WithRobot(StageData& _data) {
  _data.m_MinionsToSpawnOnStart = {MinionType::Terminator, MinionType::Generic};
  _data.m_ServantFortuneLvl = 1;
}

TEST_P(SoundCue, TheCueShowsInTheFrameTheSoundIsHeard) {
  const CueCase& c = GetParam();
  withAudio = true;
  adjustStage = c.stage;
  ASSERT_TRUE(Open(GameScreen::Stage));
  const int before = Heard(c.sound);
  ASSERT_TRUE(c.drive(*this)) << c.name << ": could not be driven";
  for (int frame = 0; frame < 60 * 40 && Heard(c.sound) == before; ++frame) app.Step();
  ASSERT_GT(Heard(c.sound), before) << c.name << ": " << c.sound << " never played";
  EXPECT_EQ(c.cue(*this), "") << c.name << " (" << c.sound << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Events, SoundCue,
    ::testing::Values(
        CueCase{"gold medal lost", "GOLD_MEDAL_LOST", ShortStage, [](SoundCue&) { return true; },
                [](SoundCue&) {
                  const std::string bar = Bar() != nullptr ? SoundCue::MedalStruck(Bar()->m_GoldPoint) : "no time bar";
                  return bar.empty() ? SoundCue::SkyFlashes() : bar;
                }},
        CueCase{"silver medal lost", "SILVER_MEDAL_LOST", ShortStage, [](SoundCue&) { return true; },
                [](SoundCue&) {
                  const std::string bar = Bar() != nullptr ? SoundCue::MedalStruck(Bar()->m_SilverPoint) : "no time bar";
                  return bar.empty() ? SoundCue::SkyFlashes() : bar;
                }},
        CueCase{"gold medal lost with reduced flashing", "GOLD_MEDAL_LOST",
                [](StageData& _data) {
                  ShortStage(_data);
                  AccessibilityOptions::SetReduceFlashing(true);  // the calm glow still shows it
                },
                [](SoundCue&) { return true; },
                [](SoundCue&) {
                  const std::string bar = Bar() != nullptr ? SoundCue::MedalStruck(Bar()->m_GoldPoint) : "no time bar";
                  if (!bar.empty()) return bar;
                  const ImageAnim* sky = StageFXManager::Instance()->m_LightningAnim;
                  return sky->CurAnimID() == 1 ? SoundCue::SkyFlashes() : std::string("the sky does not glow");
                }},
        CueCase{"time out", "BRONZE_MEDAL_LOST", ShortStage, [](SoundCue&) { return true; },
                [](SoundCue&) { return SoundCue::SkyFlashes(); }},
        CueCase{"refused drop", "MINION_DRAG_END", {},
                [](SoundCue& _t) { return _t.DragKind(MinionType::Obstacle, 0); },  // the vault takes no obstacle
                [](SoundCue& _t) {
                  return SoundCue::Shows(_t.stage.drag->m_RefusedMark) ? "" : "no refusal mark over the machine";
                }},
        CueCase{"robot disabled, about to explode", "ROBOT_EMP", WithRobot,
                [](SoundCue& _t) { return _t.DragKind(MinionType::Terminator, 0); },
                [](SoundCue& _t) -> std::string {
                  if (!SoundCue::Shows(_t.stage.servants.fortune->m_EMP_FX)) return "the vault shows no sparks";
                  const Minion* robot = _t.Slot(_t.SlotOf(MinionType::Terminator));
                  if (robot == nullptr || !SoundCue::Shows(robot->m_UI->m_EMP_Fx)) return "the robot shows no sparks";
                  const CurseCountdown* countdown = robot->GetNode()->Get<CurseCountdown>();
                  if (countdown == nullptr || countdown->m_Badge == nullptr || !countdown->m_Badge->ActiveInHierarchy()) {
                    return "no countdown over the robot";
                  }
                  return "";
                }},
        CueCase{"robot explodes", "ROBOT_EXPLOSION", WithRobot,
                [](SoundCue& _t) { return _t.DragKind(MinionType::Terminator, 0); },
                [](SoundCue& _t) -> std::string {
                  for (int i = 0; i < 12; ++i) {
                    const Minion* m = _t.Slot(i);
                    if (m != nullptr && SoundCue::Shows(m->m_UI->m_TerminateFX)) return "";
                  }
                  return "no explosion";
                }},
        CueCase{"found soul taken", "MINION_TAP_SOUL",
                [](StageData& _data) { _data.m_InitFreeMinions = true; },
                [](SoundCue& _t) {
                  SearchMonitor* screen = _t.stage.seer.screens[0];
                  if (!_t.app.RunUntil([&] { return screen->State() == SearchState::Found; }, 60.0)) return false;
                  return _t.app.TapNode(screen->GetNode());
                },
                [](SoundCue& _t) -> std::string {
                  const SearchMonitor* screen = _t.stage.seer.screens[0];
                  if (screen->m_ScreenSoul == nullptr || screen->m_ScreenSoul->CurAnimID() != 4) return "the soul stays on its screen";
                  return "";
                }},
        CueCase{"boost hit", "BOOST_SUCCESS", WithBoost, [](SoundCue& _t) { return TapBoost(_t, true); },
                [](SoundCue& _t) { return SoundCue::Shows(_t.stage.seer.boost->m_Gear->m_PositiveFX) ? "" : "no hit effect"; }},
        CueCase{"boost missed", "BOOST_FAIL", WithBoost, [](SoundCue& _t) { return TapBoost(_t, false); },
                [](SoundCue& _t) {
                  const ImageAnim* miss = _t.stage.seer.boost->m_Gear->m_TargetErrorAnim;
                  return miss != nullptr && miss->CurAnimID() == 1 && SoundCue::Shows(miss->GetNode()->Get<Image>())
                             ? ""
                             : "no miss marker";
                }},
        CueCase{"stone tapped", "MINION_TAP_STONE",
                [](StageData& _data) { _data.m_Plague = PlagueType::SodomNGomorrah; },
                [](SoundCue& _t) {
                  if (!_t.app.RunUntil([&] { return _t.Slot(0) != nullptr && _t.Slot(0)->m_State == MinionState::Petrified; }, 10.0)) {
                    return false;
                  }
                  _t.app.RunFor(0.5);
                  return _t.app.TapNode(_t.Slot(0)->m_VisualAnim->GetNode());
                },
                [](SoundCue& _t) { return SoundCue::Shows(_t.Slot(0)->m_UI->m_StoneParticles) ? "" : "no stone chips"; }},
        CueCase{"meteor falls", "METEOR_IMPACT",
                [](StageData& _data) { _data.m_Plague = PlagueType::SodomNGomorrah; }, [](SoundCue&) { return true; },
                [](SoundCue& _t) { return SoundCue::Shows(_t.stage.plagues.meteors->m_Particles) ? "" : "no meteors in the sky"; }},
        CueCase{"flies swarm", "MINION_SWARMED_FLIES",
                [](StageData& _data) { _data.m_Plague = PlagueType::TheFlies; },
                [](SoundCue& _t) { return _t.stage.audience->SpawnMinion(MinionType::Generic); },  // one more arrives
                [](SoundCue& _t) -> std::string {
                  for (int i = 0; i < 12; ++i) {
                    const Minion* m = _t.Slot(i);
                    if (m != nullptr && m->m_Cursed && SoundCue::Shows(m->m_UI->m_FliesParticle)) return "";
                  }
                  return "no flies over the minion";
                }}),
    [](const auto& _info) {
      std::string name = _info.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
}  // namespace df::test
