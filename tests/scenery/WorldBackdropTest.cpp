#include "SceneryFixture.h"
#include "frontend/ParallaxLayer.h"

namespace df::test {
namespace {

class WorldBackdrop : public SceneryFixture {
 protected:
  /// Every picture of world _w's layers is enabled (1), none is (0), or some are (-1).
  int Shown(int _w) const {
    int on = 0;
    int all = 0;
    for (WorldLayer* layer : scenery.worldComponents[static_cast<size_t>(_w)]->m_Layers) {
      for (Image* image : layer->m_Images) {
        ++all;
        on += image->IsEnabled() ? 1 : 0;
      }
    }
    return on == all ? 1 : (on == 0 ? 0 : -1);
  }
  bool MountainShown() const { return scenery.volcano->m_VolcanoFront->IsEnabled(); }
  bool ArcsPlaying() const {
    return scenery.worldComponents[3]->m_ArcsLeft->IsPlaying() && scenery.worldComponents[3]->m_ArcsRight->IsPlaying();
  }
  /// What glows: world _w's glow plays at its world's height, and no other world's glow plays.
  void ExpectGlowOf(int _w) const {
    for (int w = 0; w < 4; ++w) {
      const WorldComponent* world = scenery.worldComponents[static_cast<size_t>(w)];
      EXPECT_EQ(world->m_GlowParticles->IsPlaying(), w == _w) << "world " << w;
    }
    const WorldComponent* shown = scenery.worldComponents[static_cast<size_t>(_w)];
    EXPECT_FLOAT_EQ(shown->m_GlowParticles->GetNode()->LocalPosition().y, shown->m_ParticlesHeight);
  }
};

// A stage's set-up shows its world's backdrop only, its ground glow at the world's own height;
// the volcano and its lava arcs belong to the fourth world.
TEST_F(WorldBackdrop, EachStageShowsItsWorldOnly) {
  for (const int world : {2, 0, 3, 1, 3}) {
    SCOPED_TRACE(world);
    game->SetupStageData(WorldStage(world));
    for (int w = 0; w < 4; ++w) EXPECT_EQ(Shown(w), w == world ? 1 : 0) << "world " << w;
    EXPECT_EQ(MountainShown(), world == 3);
    EXPECT_EQ(ArcsPlaying(), world == 3);
    ExpectGlowOf(world);
  }
}

// Each world places what it shows, whatever the order the worlds are shown and hidden in.
TEST_F(WorldBackdrop, AWorldShowsTheSameWhicheverOrderTheOthersAreHiddenIn) {
  for (const int world : {0, 3}) {
    SCOPED_TRACE(world);
    scenery.worldComponents[static_cast<size_t>(world)]->Show(true);
    for (int w = 3; w >= 0; --w) {
      if (w != world) scenery.worldComponents[static_cast<size_t>(w)]->Show(false);
    }
    EXPECT_EQ(ArcsPlaying(), world == 3);
    ExpectGlowOf(world);
  }
}

TEST_F(WorldBackdrop, EveryLayerHasPictures) {
  for (WorldComponent* world : scenery.worldComponents) {
    ASSERT_EQ(world->m_Layers.size(), 4u);
    for (WorldLayer* layer : world->m_Layers) EXPECT_FALSE(layer->m_Images.empty()) << layer->Name();
  }
}

// The volcano erupts while a stage of its world runs and calms down when it ends; the stages of
// the other worlds leave it alone.
TEST_F(WorldBackdrop, TheVolcanoErruptsInItsWorldsStages) {
  struct Case {
    int world;
    bool erupts;
  } cases[] = {{3, true}, {0, false}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    Play(WorldStage(c.world));
    EXPECT_EQ(scenery.volcano->m_VolcanoFX->IsPlaying(), c.erupts);
    EXPECT_EQ(scenery.volcano->m_VolcanoBG->m_Key != 0 && scenery.volcano->m_VolcanoBG->CurAnimID() == 1, c.erupts);
    EXPECT_EQ(scenery.volcano->m_VolcanoColorBG->m_Key != 0 && scenery.volcano->m_VolcanoColorBG->CurAnimID() == 1, c.erupts);
    app.RunFor(0.5);
    game->EndGame(EndType::TimeOut);
    EXPECT_FALSE(scenery.volcano->m_VolcanoFX->IsPlaying());
    if (c.erupts) {
      EXPECT_EQ(scenery.volcano->m_VolcanoBG->CurAnimID(), 0);
      EXPECT_EQ(scenery.volcano->m_VolcanoColorBG->CurAnimID(), 0);
    }
    app.RunFor(3.0);
  }
}

TEST_F(WorldBackdrop, HidingTheVolcanoClearsItsFire) {
  Play(WorldStage(3));
  app.RunFor(1.0);
  ASSERT_GT(scenery.volcano->m_VolcanoFX->ParticleCount(), 0);
  scenery.volcano->Hide();
  EXPECT_EQ(scenery.volcano->m_VolcanoFX->ParticleCount(), 0);
  EXPECT_FALSE(scenery.volcano->m_VolcanoFX->IsPlaying());
  EXPECT_FALSE(MountainShown());
  EXPECT_FALSE(scenery.volcano->m_VolcanoBG->m_Renderer->IsEnabled());
}

// The far layers lag behind the camera: at the altar they stand where they were built, and they
// rise by their share of the camera's rise toward the sky.
TEST_F(WorldBackdrop, FarLayersFollowAShareOfTheCamerasRise) {
  Node* far = scenery.root->Find("Worlds/World1Far");
  auto* parallax = far->Get<ParallaxLayer>();
  ASSERT_NE(parallax, nullptr);
  ASSERT_GT(parallax->m_Follow, 0.0f);
  scenery.camera->GetNode()->SetLocalPosition(kScenery.ground);
  app.Step();
  const Vector2 home = far->AnchoredPosition();
  EXPECT_FLOAT_EQ(home.y, 0.0f);
  scenery.camera->GetNode()->SetLocalPosition(kScenery.sky);
  app.Step();
  EXPECT_FLOAT_EQ(far->AnchoredPosition().y, (kScenery.sky.y - kScenery.ground.y) * parallax->m_Follow);
  EXPECT_FLOAT_EQ(far->AnchoredPosition().x, home.x);
}

}  // namespace
}  // namespace df::test
