/*
 * Checks the life of a SingletonAsComponent: found in the scene or created by Instance(), replaced
 * when there are duplicates, and forgotten after destruction, shutdown or a change of scene.
 * IsAlive() is used throughout to look without creating anything.
 */
#include <gtest/gtest.h>

#include "platform/scene/SingletonAsComponent.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

class MapController : public SingletonAsComponent<MapController> {};

using SingletonTest = SceneTest;

TEST_F(SingletonTest, FindsTheOneInTheScene) {
  MapController* placed = Make<MapController>("Map");
  // A component placed in the scene does not count as alive until Instance() has found it.
  EXPECT_FALSE(MapController::IsAlive());
  EXPECT_EQ(MapController::Instance(), placed);
  EXPECT_TRUE(MapController::IsAlive());
  EXPECT_EQ(MapController::Instance(), placed);
}

TEST_F(SingletonTest, CreatesOneKeptAcrossLoadsWhenNoneExists) {
  MapController* made = MapController::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetNode()->Name(), "MapController");
  // The created node has to survive this, or the next Instance() would return another object.
  scene().UnloadNonPersistent();
  EXPECT_EQ(MapController::Instance(), made);
  EXPECT_TRUE(log().Lines().empty());
}

TEST_F(SingletonTest, DuplicatesAreAllDestroyedWithTheError) {
  MapController* a = Make<MapController>("A");
  MapController* b = Make<MapController>("B");
  MapController* got = MapController::Instance();
  ASSERT_EQ(log().Lines().size(), 1u);
  // The message is compared whole, spelling included, so changing its text means changing it here
  // too.
  EXPECT_EQ(log().Lines()[0], (LogLine{LogLevel::Error,
                                        "You have more than one MapController in the sceme. You only need 1, it's a "
                                        "singleton!"}));
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_TRUE(b->IsDestroyed());
  // Neither duplicate is kept: Instance() returns a newly created third one.
  EXPECT_NE(got, a);
  EXPECT_NE(got, b);
  EXPECT_EQ(got->GetNode()->Name(), "MapController");
}

TEST_F(SingletonTest, IsAliveEndsWithDestructionAndShutdown) {
  MapController* m = MapController::Instance();
  EXPECT_TRUE(MapController::IsAlive());
  m->GetNode()->Destroy();
  app.Step();
  EXPECT_FALSE(MapController::IsAlive());

  // After the first one is destroyed, Instance() makes another, which gives Shutdown() something
  // to end.
  MapController::Instance();
  EXPECT_TRUE(MapController::IsAlive());
  app.Shutdown();
  EXPECT_FALSE(MapController::IsAlive());
}

// A plain TEST without the fixture, because it needs two apps in turn; the inner scope ends the
// first before the second begins.
TEST(SingletonAcrossScenes, ANewSceneNeverSeesTheOldInstance) {
  {
    HeadlessApp first;
    MapController::Instance();
  }
  HeadlessApp second;
  EXPECT_FALSE(MapController::IsAlive());
  EXPECT_EQ(Scene::FindAll<MapController>().size(), 0u);
}

}  // namespace
}  // namespace df::test
