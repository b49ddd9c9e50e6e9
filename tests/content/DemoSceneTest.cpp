#include <gtest/gtest.h>

#include "content/DemoScene.h"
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
  EXPECT_GE(sprites, 3);
  EXPECT_GE(images, 10);
  EXPECT_GE(list.texts.size(), 8u);
}

TEST_F(DemoSceneTest, TheButtonThrowsCoins) {
  BuildDemoScene(scene());
  app.Step();
  Button* button = Scene::Find<Button>();
  ASSERT_NE(button, nullptr);
  ParticleEmitter* coins = Scene::FindNode("CoinBurst")->Get<ParticleEmitter>();
  coins->Clear();
  button->Click();
  app.Step();
  EXPECT_GT(coins->ParticleCount(), 10);
}

}  // namespace
}  // namespace df::test
