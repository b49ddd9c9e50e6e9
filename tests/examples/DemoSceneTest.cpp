#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio/AudioSources.h"
#include "examples/DemoScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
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
  EXPECT_NE(worshipper->AnchoredPosition(), home);
  app.RunFor(1.5);
  EXPECT_LT((worshipper->AnchoredPosition() - home).Length(), 1.0f);
  EXPECT_EQ(souls->ParticleCount(), 0);

  ASSERT_TRUE(app.Drag(worshipper, Scene::FindNode("Altar")));
  EXPECT_GT(souls->ParticleCount(), 10);
  EXPECT_EQ(Scene::Find<AudioSource>()->Clip()->Name(), "Gong");
}

TEST_F(DemoSceneTest, MusicPlaysAndGrowsALayerWithTheKeyOrTheButton) {
  BuildDemoScene(scene());
  app.Step(2);
  AudioSources* sources = AudioSources::Instance();
  ASSERT_NE(sources, nullptr);
  const AudioSources::MusicTracks& menu = *sources->Track(MusicID::MENU);
  // The sounds are made on demand on threads of their own: the music starts once its clips come.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((!menu.m_MusicSource[0]->IsPlaying() || !sources->LoadEffectClipsOnDemand()) &&
         std::chrono::steady_clock::now() < until) {
    app.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(menu.m_MusicSource[0]->IsPlaying());
  EXPECT_EQ(menu.m_CurrentLayer, 0);
  Input::PushKey(Key::N, true);
  app.Step();
  Input::PushKey(Key::N, false);
  EXPECT_EQ(menu.m_CurrentLayer, 1);
  ASSERT_TRUE(app.TapNode(Scene::FindNode("SoundLayer")));
  EXPECT_EQ(menu.m_CurrentLayer, 2);

  ASSERT_TRUE(app.TapNode(Scene::FindNode("SoundEffect")));
  EXPECT_TRUE(sources->m_SFX_Source[0]->IsPlaying());
  ASSERT_TRUE(app.TapNode(Scene::FindNode("SoundLoop")));
  EXPECT_TRUE(sources->m_SFX_LoopSource[0]->IsPlaying());
}

}  // namespace
}  // namespace df::test
