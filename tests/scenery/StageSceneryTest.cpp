#include "audience/AudienceManager.h"
#include "content/art/ArtLibrary.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "frontend/BossManager.h"
#include "frontend/GameplayCamera.h"
#include "frontend/MonsterAppearance.h"
#include "frontend/WorldComponent.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

// The real stage scene opened the way the game opens a stage: in the sky, gliding down to the
// altar, the stage starting on arrival.
class StageScenery : public SceneTest {
 protected:
  void Open(int _world, int _stage) {
    static ArtLibrary s_Art;
    std::optional<StageScene> built = BuildStageScene(scene(), {.audio = false, .sharedArt = &s_Art, .descent = true});
    ASSERT_TRUE(built);
    stage = *built;
    ASSERT_TRUE(OpenStage(stage, _world, _stage));
  }
  float CameraY() const { return stage.scenery.camera->GetNode()->LocalPosition().y; }

  StageScene stage;
};

TEST_F(StageScenery, TheStageOpensInTheSkyAndStartsAtTheAltar) {
  Open(3, 0);
  app.Step();
  EXPECT_FLOAT_EQ(CameraY(), kScenery.sky.y);
  EXPECT_EQ(stage.scenery.boss->m_GodID, stage.core.rules->m_StageData.m_GodID);
  EXPECT_TRUE(stage.scenery.worldComponents[3]->m_Layers[0]->m_Images.front()->IsEnabled());
  EXPECT_FALSE(stage.scenery.worldComponents[0]->m_Layers[0]->m_Images.front()->IsEnabled());
  app.RunFor(0.45);
  EXPECT_FLOAT_EQ(CameraY(), kScenery.sky.y);  // still waiting for the descent
  EXPECT_FALSE(stage.core.game->OnGame());
  const double start = Time::Now();
  ASSERT_TRUE(app.RunUntil([&] { return stage.core.game->OnGame(); }, 10.0));
  // 0.5 s before the glide, then the glide itself.
  EXPECT_NEAR(Time::Now() - start + 0.45, 0.5 + 1.0 / stage.scenery.camera->m_DownSpeed, 2.0 / 60.0);
  EXPECT_NEAR(CameraY(), kScenery.ground.y, 15.0f);
  // The stage runs at the altar: the canvas of the altar sits in the ground view.
  EXPECT_NEAR(stage.canvas->WorldRect().y, 0.0f, 0.01f);
}

// Losing a stage of the real scene sends the camera up and lets the god appear before the
// defeat results are asked for.
TEST_F(StageScenery, ALossShowsTheGod) {
  Open(0, 0);
  ASSERT_TRUE(app.RunUntil([&] { return stage.core.game->OnGame(); }, 10.0));
  stage.core.game->EndGame(EndType::TimeOut);
  app.RunFor(1.0 / stage.scenery.camera->m_UpSpeed + 2.0 / 60.0);
  EXPECT_NEAR(CameraY(), kScenery.sky.y, 20.0f);
  app.RunFor(0.6);
  EXPECT_TRUE(stage.scenery.appearance->m_Eye->IsEnabled());
}

}  // namespace
}  // namespace df::test
