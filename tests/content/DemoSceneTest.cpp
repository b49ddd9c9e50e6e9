#include <gtest/gtest.h>

#include "content/DemoScene.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/ParticleEmitter.h"
#include "platform/Renderer.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

class DemoSceneTest : public SceneTest {};

TEST_F(DemoSceneTest, RunsQuietlyAndDrawsWorldAndInterface) {
  BuildDemoScene(scene());
  app.RunFor(3.0);
  EXPECT_EQ(log().CountLevel(LogLevel::Warning) + log().CountLevel(LogLevel::Error), 0);
  ASSERT_EQ(Camera::AllByDepth().size(), 1u);
  Renderer renderer;
  DrawList list;
  renderer.Build(scene(), list);
  int sprites = 0, images = 0;
  for (const DrawCommand& c : list.commands) {
    sprites += c.source == DrawSource::Sprite ? 1 : 0;
    images += c.source == DrawSource::Image ? 1 : 0;
  }
  // Lower bounds, so the scene can gain pieces without breaking the test.
  EXPECT_GE(sprites, 3);
  EXPECT_GE(images, 10);
  EXPECT_GE(list.texts.size(), 8u);
}

TEST_F(DemoSceneTest, TappingTheButtonThrowsCoinsWithAChime) {
  BuildDemoScene(scene());
  app.Step();
  ParticleEmitter* coins = Scene::FindNode("CoinBurst")->Get<ParticleEmitter>();
  AudioSource* sound = Scene::Find<AudioSource>();
  ASSERT_NE(sound, nullptr);
  // Emptied first, so the count below can only come from the tap.
  coins->Clear();
  ASSERT_TRUE(app.TapNode(Scene::FindNode("CoinButton")));
  EXPECT_GT(coins->ParticleCount(), 10);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_EQ(sound->Clip()->Name(), "Chime");
}

TEST_F(DemoSceneTest, TheWorshipperDroppedOnTheAltarIsOfferedElsewhereItGoesHome) {
  BuildDemoScene(scene());
  app.Step();
  Node* worshipper = Scene::FindNode("Worshipper");
  ParticleEmitter* souls = Scene::FindNode("OfferingBurst")->Get<ParticleEmitter>();
  const Vector2 home = worshipper->AnchoredPosition();

  ASSERT_TRUE(app.Drag(worshipper, Vector2{470, 520}));  // empty sky
  // Checked right after the drop, before any time is run: the way home is a movement, not a jump.
  // After 1.5 s it must be within one unit of its place.
  EXPECT_NE(worshipper->AnchoredPosition(), home);
  app.RunFor(1.5);
  EXPECT_LT((worshipper->AnchoredPosition() - home).Length(), 1.0f);
  // The failed drop must leave the emitter empty, which also makes the count after the altar drop
  // meaningful.
  EXPECT_EQ(souls->ParticleCount(), 0);

  ASSERT_TRUE(app.Drag(worshipper, Scene::FindNode("Altar")));
  EXPECT_GT(souls->ParticleCount(), 10);
  EXPECT_EQ(Scene::Find<AudioSource>()->Clip()->Name(), "Gong");
}

}  // namespace
}  // namespace df::test
