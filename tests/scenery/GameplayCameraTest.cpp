#include <functional>

#include "SceneryFixture.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

class GameplayCameraTest : public SceneryFixture {};

TEST_F(GameplayCameraTest, StartsAtTheSkyAndTeleportsBackThere) {
  EXPECT_EQ(CameraPosition(), kScenery.sky);
  scenery.camera->GetNode()->SetLocalPosition(kScenery.ground);
  game->ResetGameplayCameraPos();
  EXPECT_EQ(CameraPosition(), kScenery.sky);
}

// Each glide jumps to its start, lasts 1 / speed seconds, never snaps to its end, and raises the
// list of its direction once at the end.
TEST_F(GameplayCameraTest, GlidesTakeOneOverSpeedAndRaiseTheirList) {
  struct Case {
    bool top;
    float speed;
  } cases[] = {{false, 0.5f}, {false, 2.0f}, {true, 0.8f}, {true, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.top ? "up" : "down") << " at speed " << c.speed);
    scenery.camera->m_UpSpeed = c.speed;
    scenery.camera->m_DownSpeed = c.speed;
    scenery.camera->m_MovUpCurve = AnimationCurve::Linear();
    scenery.camera->m_MovDownCurve = AnimationCurve::Linear();
    int ups = 0;
    int downs = 0;
    const CallbackToken upToken = StageCamera::OnSmoothTop.Add([&] { ++ups; });
    const CallbackToken downToken = StageCamera::OnSmoothDown.Add([&] { ++downs; });
    const Vector3 from = c.top ? kScenery.ground : kScenery.sky;
    const Vector3 to = c.top ? kScenery.sky : kScenery.ground;
    scenery.camera->GetNode()->SetLocalPosition({0, 0, 0});
    scenery.camera->GoTo(c.top);
    EXPECT_EQ(CameraPosition(), from);

    const double seconds = SecondsUntil([&] { return ups + downs > 0; });
    EXPECT_NEAR(seconds, 1.0 / c.speed, 1.5 / 60.0);
    EXPECT_EQ(c.top ? ups : downs, 1);
    EXPECT_EQ(c.top ? downs : ups, 0);
    // The last position applied is one frame short of the end.
    const float left = std::fabs(CameraPosition().y - to.y);
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(left, std::fabs(to.y - from.y) * c.speed * 2.0f / 60.0f);
    app.RunFor(0.5);
    EXPECT_EQ(ups + downs, 1);
    StageCamera::OnSmoothTop.Remove(upToken);
    StageCamera::OnSmoothDown.Remove(downToken);
  }
}

TEST_F(GameplayCameraTest, TheGlideFollowsItsCurve) {
  scenery.camera->m_DownSpeed = 1.0f;
  scenery.camera->m_MovDownCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
  scenery.camera->GoTo(false);
  app.RunFor(0.5);
  // Half-way in time, a quarter of the way with this curve.
  const float expected = kScenery.sky.y + (kScenery.ground.y - kScenery.sky.y) * 0.25f;
  EXPECT_NEAR(CameraPosition().y, expected, std::fabs(kScenery.ground.y - kScenery.sky.y) / 60.0f);
}

// A glide under way ends without its arrival when a new glide or a jump takes the camera over;
// the camera then rests where the newcomer leaves it.
TEST_F(GameplayCameraTest, ALaterGlideOrAJumpEndsTheGlideUnderWay) {
  struct Case {
    const char* name;
    std::function<void()> takeOver;
    Vector3 rest;
    int ups;
  } cases[] = {
      {"glide up", [&] { scenery.camera->GoTo(true); }, kScenery.sky, 1},
      {"jump to the sky", [&] { scenery.camera->TeleportToTop(); }, kScenery.sky, 0},
      {"jump to the ground", [&] { scenery.camera->TeleportTo(false); }, kScenery.ground, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder<> ups(StageCamera::OnSmoothTop);
    Recorder<> downs(StageCamera::OnSmoothDown);
    scenery.camera->GoTo(false);
    app.RunFor(0.3);
    c.takeOver();
    app.RunFor(4.0);
    EXPECT_EQ(downs.Count(), 0);
    EXPECT_EQ(ups.Count(), c.ups);
    EXPECT_NEAR(CameraPosition().y, c.rest.y, 10.0f);
  }
}

// The descent into a stage: the camera glides down from the sky and its arrival is handled
// once; the game manager no longer listens afterwards.
TEST_F(GameplayCameraTest, SteadyGameGlidesDownAndHearsTheArrivalOnce) {
  game->SetupStageData(WorldStage(0));
  game->ResetGameplayCameraPos();
  game->SteadyGame();
  game->SteadyGame();  // asked twice: still one subscription
  EXPECT_FALSE(StageCamera::OnSmoothDown.Empty());
  const double seconds = SecondsUntil([&] { return StageCamera::OnSmoothDown.Empty(); });
  EXPECT_NEAR(seconds, 1.0 / def.downSpeed, 1.5 / 60.0);
  EXPECT_NEAR(CameraPosition().y, kScenery.ground.y, 10.0f);
}

// A stage lost or quit sends the camera from the ground back up to the sky.
TEST_F(GameplayCameraTest, LossAndQuitGlideBackUp) {
  for (const EndType end : {EndType::TimeOut, EndType::UserChoice}) {
    SCOPED_TRACE(static_cast<int>(end));
    Play(WorldStage(1));
    scenery.camera->GetNode()->SetLocalPosition(kScenery.ground);
    int ups = 0;
    const CallbackToken token = StageCamera::OnSmoothTop.Add([&] { ++ups; });
    game->EndGame(end);
    EXPECT_EQ(CameraPosition(), kScenery.ground);
    const double seconds = SecondsUntil([&] { return ups > 0; });
    EXPECT_NEAR(seconds, 1.0 / def.upSpeed, 1.5 / 60.0);
    EXPECT_NEAR(CameraPosition().y, kScenery.sky.y, 30.0f);
    StageCamera::OnSmoothTop.Remove(token);
    app.RunFor(3.0);
  }
}

}  // namespace
}  // namespace df::test
