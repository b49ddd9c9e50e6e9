// The plagues that change no rule are seen on their stage and nowhere else: nature's boon lets
// blossoms fall, the deathly fog lays its banks over the ground, the volcanic heat makes the air
// shimmer with embers rising. Seen means drawn: the frame's draw list is read, not the flags.

#include <vector>

#include "PlagueFixture.h"
#include "plagues/PlagueLook.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Renderer.h"

namespace df::test {
namespace {

class PlagueLookTest : public PlagueStageTest {
 protected:
  struct Look {
    PlagueType type;
    PlagueLook* look;
  };

  std::vector<Look> Looks() {
    return {{PlagueType::NatureBoon, stage.plagues.boon},
            {PlagueType::DeathlyFog, stage.plagues.fog},
            {PlagueType::VolcanicHeat, stage.plagues.heat}};
  }

  /// Every emitter of _look, its children's too.
  static std::vector<ParticleEmitter*> Emitters(const PlagueLook& _look) {
    std::vector<ParticleEmitter*> all;
    for (ParticleEmitter* e : _look.m_Particles) {
      e->GetNode()->ForEachInChildren<ParticleEmitter>(true, [&](ParticleEmitter& _e) { all.push_back(&_e); });
    }
    return all;
  }

  void DrawFrame() {
    list.Reset();
    renderer.Build(scene(), list);
  }
  bool VeilsDrawn(const PlagueLook& _look) const {
    for (const ImageAnim* veil : _look.m_Veils) {
      if (!list.CommandsOf(veil->GetNode()).empty()) return true;
    }
    return false;
  }
  bool ParticlesDrawn(const PlagueLook& _look) const {
    for (const ParticleEmitter* e : Emitters(_look)) {
      if (!list.CommandsOf(e->GetNode()).empty()) return true;
    }
    return false;
  }
  static bool Emitting(const PlagueLook& _look) {
    for (const ParticleEmitter* e : Emitters(_look)) {
      if (e->IsPlaying()) return true;
    }
    return false;
  }

  Renderer renderer;
  DrawList list;
};

TEST_F(PlagueLookTest, EachLookIsDrawnOnItsOwnStageOnlyAndGoesWithIt) {
  for (const Look& l : Looks()) {
    ASSERT_NE(l.look, nullptr);
    ASSERT_FALSE(Emitters(*l.look).empty());
    ASSERT_EQ(control()->GetPlague(l.type), l.look);
  }
  // The fog and the heat lay pictures over the ground; the boon's blossoms are particles only.
  EXPECT_EQ(stage.plagues.fog->m_Veils.size(), 2u);
  EXPECT_EQ(stage.plagues.heat->m_Veils.size(), 1u);
  // A picture over the ground must not catch the finger meant for what lies under it.
  for (const Look& l : Looks()) {
    for (const ImageAnim* veil : l.look->m_Veils) EXPECT_FALSE(veil->m_Renderer->m_RaycastTarget);
  }

  // Stages without these plagues first (no leftover blossom can fall on them), then each look.
  const PlagueType order[] = {PlagueType::MAX, PlagueType::TheFlies, PlagueType::NatureBoon, PlagueType::DeathlyFog,
                              PlagueType::VolcanicHeat};
  for (PlagueType type : order) {
    SCOPED_TRACE(type == PlagueType::MAX ? "no plague" : EnumNames<PlagueType>::kNames[static_cast<size_t>(type)]);
    const bool looked = type == PlagueType::NatureBoon || type == PlagueType::DeathlyFog || type == PlagueType::VolcanicHeat;
    Play(MakeStage(type, {}));
    app.RunFor(3.0);
    DrawFrame();
    for (const Look& l : Looks()) {
      SCOPED_TRACE(EnumNames<PlagueType>::kNames[static_cast<size_t>(l.type)]);
      if (l.type == type) {
        EXPECT_TRUE(l.look->m_Shown);
        EXPECT_TRUE(Emitting(*l.look));
        EXPECT_TRUE(ParticlesDrawn(*l.look));
        EXPECT_EQ(VeilsDrawn(*l.look), !l.look->m_Veils.empty());
        // Faded in by now, and drifting.
        for (const ImageAnim* veil : l.look->m_Veils) {
          EXPECT_GT(veil->m_Renderer->m_Color.a, 0.5f);
          EXPECT_EQ(veil->m_CurAnimID, PlagueLook::Drift);
        }
        continue;
      }
      EXPECT_FALSE(l.look->m_Shown);
      EXPECT_FALSE(Emitting(*l.look));
      EXPECT_FALSE(VeilsDrawn(*l.look));
      if (!looked) {
        EXPECT_FALSE(ParticlesDrawn(*l.look));
      }
    }

    // Any end of the stage takes the look away: the veils fade, nothing more is emitted; the looks
    // that were not on the stage do not flash up on their way out.
    game()->EndGame(EndType::UserChoice);
    app.RunFor(0.2);
    DrawFrame();
    for (const Look& l : Looks()) {
      if (l.type != type) {
        EXPECT_FALSE(VeilsDrawn(*l.look)) << EnumNames<PlagueType>::kNames[static_cast<size_t>(l.type)];
      }
    }
    app.RunFor(1.3);
    DrawFrame();
    for (const Look& l : Looks()) {
      SCOPED_TRACE(EnumNames<PlagueType>::kNames[static_cast<size_t>(l.type)]);
      EXPECT_FALSE(l.look->m_Shown);
      EXPECT_FALSE(Emitting(*l.look));
      EXPECT_FALSE(VeilsDrawn(*l.look));
    }
  }
}

}  // namespace
}  // namespace df::test
