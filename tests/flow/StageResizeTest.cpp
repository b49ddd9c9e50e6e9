#include "flow/FlowFixture.h"
#include "frontend/GameplayCamera.h"
#include "platform/input/EventSystem.h"

namespace df::test {
namespace {

/// Where a node's centre shows, as a share of the screen (0..1 each way, y up); (-1, -1) when it
/// shows nowhere.
Vector2 OnScreen(const char* _name) {
  const Node* node = Scene::FindNode(_name, true);
  Vector2 at;
  if (node == nullptr || !EventSystem::ScreenPointOf(node, at)) return {-1, -1};
  return {at.x / static_cast<float>(Screen::Width()), at.y / static_cast<float>(Screen::Height())};
}

// A phone turned in the middle of a stage: the stage lays itself out again at once — the camera
// back at the altar's stop for the new shape, the counters and the pause button at the top of the
// picture, the machines at its foot — and again when it is turned back.
TEST_F(FlowTest, AStageTurnedWhileItRunsKeepsItsHudAndMachinesInThePicture) {
  Screen::SetSize(1688, 780);
  Build(true);
  app.RunFor(2.6);
  Flow().LoadGame(0, 0, false);
  // The camera glides down at a browser's uneven frame times.
  for (int i = 0; i < 200; ++i) app.RunFrame(i % 3 == 0 ? 0.0213 : 0.0131);
  BriefAndStart();
  app.RunFor(1.0);
  const GameplayCamera* camera = Scene::Find<GameplayCamera>();
  ASSERT_NE(camera, nullptr);
  for (const auto& [w, h] : {std::pair{780, 1688}, {1688, 780}, {1080, 2340}, {768, 1024}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Screen::SetSize(w, h);
    app.Step(2);
    EXPECT_NEAR(camera->GetNode()->LocalPosition().y, camera->m_BotPosition.y, 0.05f);
    // The letterboxed game area of a landscape screen is the middle of it.
    const Rect area = Screen::GameArea();
    const float left = area.x / static_cast<float>(w), right = (area.x + area.width) / static_cast<float>(w);
    for (const char* name : {"MoneyCounter", "PauseBtn"}) {
      const Vector2 at = OnScreen(name);
      EXPECT_GT(at.y, 0.85f) << name;
      EXPECT_LT(at.y, 1.0f) << name;
      EXPECT_GT(at.x, left) << name;
      EXPECT_LT(at.x, right) << name;
    }
    for (const char* name : {"FortuneVaultZone", "FaithTruckZone", "FearGuillotineZone"}) {
      const Vector2 at = OnScreen(name);
      EXPECT_GT(at.y, 0.03f) << name;
      EXPECT_LT(at.y, 0.35f) << name;
      EXPECT_GT(at.x, left) << name;
      EXPECT_LT(at.x, right) << name;
    }
  }
  Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace df::test
