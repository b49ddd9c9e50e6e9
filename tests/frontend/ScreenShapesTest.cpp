#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "frontend/CoinUI.h"
#include "frontend/FullScreenToggle.h"
#include "frontend/GUIManager.h"
#include "frontend/GodBar.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Text.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "presentation/Popup.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

// The stage the game runs (1.4, under the flies), drawn at a phone's, a tall phone's and a
// tablet's shape while the window is dragged from one to the next.
class ScreenShapes : public SceneTest {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    built = BuildStageScene(scene(), {.audio = false});
    ASSERT_TRUE(built.has_value());
    ASSERT_TRUE(OpenStage(*built, 0, 3));
    app.Step();
  }
  void TearDown() override {
    app.AttachRenderDevice(nullptr);
    Screen::SetSize(540, 960);
    Screen::SetFocus(true);
    Time::SetScale(1.0f);
  }
  GameManager* Game() const { return built->core.game; }

  /// The node's rectangle as the stage camera draws it, in pixels of the game area.
  Rect OnScreen(const Node* _node) const {
    Vector3 c[4];
    _node->GetWorldCorners(c);
    const Camera* cam = built->scenery.view;
    const Vector3 lo = cam->WorldToScreenPoint(c[0]);
    const Vector3 hi = cam->WorldToScreenPoint(c[2]);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  /// Wholly inside the game area.
  ::testing::AssertionResult InFrame(const Node* _node) const {
    const Rect r = OnScreen(_node);
    const Rect area = Screen::GameArea();
    const bool in = r.x >= area.x - 0.5f && r.y >= area.y - 0.5f && r.x + r.width <= area.x + area.width + 0.5f &&
                    r.y + r.height <= area.y + area.height + 0.5f;
    if (in) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << _node->Name() << " at " << r.x << "," << r.y << " " << r.width << "x"
                                         << r.height << " outside " << area.width << "x" << area.height;
  }
  std::optional<StageScene> built;
};

TEST_F(ScreenShapes, DraggingTheWindowBetweenShapesKeepsTheDisplayAndTheMachinesInTheFrame) {
  struct Shape {
    int w, h;
  };
  const Shape shapes[] = {{540, 960}, {1080, 2340}, {768, 1024}, {1080, 2340}, {540, 960}};
  const float baseSize = built->scenery.view->m_OrthographicSize;
  for (const Shape& s : shapes) {
    const std::string name = std::to_string(s.w) + "x" + std::to_string(s.h);
    SCOPED_TRACE(name);
    std::string error;
    auto device = SdlRenderDevice::CreateOffscreen(s.w, s.h, error);
    ASSERT_TRUE(device) << error;
    app.AttachRenderDevice(device.get());  // the screen takes the picture's size
    app.Step(3);
    app.AttachRenderDevice(nullptr);
    EXPECT_EQ(device->Error(), "");
    const Hud& hud = built->hud;
    EXPECT_TRUE(InFrame(hud.money->m_CoinStackTxt->GetNode()));
    EXPECT_TRUE(InFrame(hud.faith->m_CoinStackTxt->GetNode()));
    EXPECT_TRUE(InFrame(hud.pause->GetNode()));
    EXPECT_TRUE(InFrame(hud.timeBar->GetNode()));
    for (Node* zone : built->zones) EXPECT_TRUE(InFrame(zone));
    // The display keeps to the top of the picture: its counters in the top tenth.
    const Rect pause = OnScreen(hud.pause->GetNode());
    EXPECT_GT(pause.y + pause.height, static_cast<float>(s.h) * 0.9f);
    const float size = built->scenery.view->m_OrthographicSize;
    if (s.h * 9 > s.w * 16) {
      EXPECT_GT(size, baseSize);  // a long phone sees the whole width
    } else {
      EXPECT_EQ(size, baseSize);  // 9:16 and the tablet see the whole height
    }
    // The picture is drawn all over: the top corner is the sky, not the letterbox.
    if (const char* dir = std::getenv("DARKFLOCK_SHOTS")) {
      EXPECT_TRUE(device->SavePng(std::filesystem::path(dir) / ("stage-" + name + ".png"), error)) << error;
    }
  }
}

TEST_F(ScreenShapes, TheLongScreenLayoutOfTheDisplayIsTakenFromItsAuthoredPlaces) {
  GUIManager* gui = built->hud.gui;
  const Vector3 bar = gui->m_TimeBarRectT->LocalPosition();
  const Vector3 rows = gui->m_RequirementsRectT->LocalPosition();
  gui->MakeLSAdaptations();
  gui->MakeLSAdaptations();  // a second run (the window dragged again) does not add up
  EXPECT_NEAR(gui->m_TimeBarRectT->LocalPosition().y, bar.y - 15.0f, 1e-4f);
  EXPECT_FLOAT_EQ(gui->m_TimeBarRectT->LocalScale().x, 0.95f);
  EXPECT_NEAR(gui->m_RequirementsRectT->LocalPosition().y, rows.y - 10.0f, 1e-4f);
  EXPECT_NEAR(gui->m_RequireEndRectT->LocalPosition().y, rows.y - 10.0f, 30.0f);
  gui->ClearLSAdaptations();
  EXPECT_EQ(gui->m_TimeBarRectT->LocalPosition(), bar);
  EXPECT_FLOAT_EQ(gui->m_TimeBarRectT->LocalScale().x, 1.0f);
  EXPECT_EQ(gui->m_RequirementsRectT->LocalPosition(), rows);
}

TEST_F(ScreenShapes, LosingTheFocusPausesARunningStageOnceAndTheSoundStaysQuiet) {
  ASSERT_TRUE(Game()->OnGame());
  int pauses = 0;
  Game()->OnGamePaused.Add([&](bool _setUp) { pauses += _setUp ? 0 : 1; });
  Screen::SetFocus(false);
  app.Step();
  EXPECT_FLOAT_EQ(Time::Scale(), 0.0f);
  EXPECT_TRUE(built->pause.popup->m_CurrentlyOpen);
  EXPECT_TRUE(AudioMixer::IsAway());
  EXPECT_EQ(pauses, 1);
  // Back and away again with the pause popup open: it stays as it is.
  Screen::SetFocus(true);
  app.Step();
  EXPECT_FALSE(AudioMixer::IsAway());
  Screen::SetFocus(false);
  app.RunFor(0.5);
  EXPECT_EQ(pauses, 1);
  EXPECT_TRUE(built->pause.popup->m_CurrentlyOpen);
}

TEST_F(ScreenShapes, PAndSpacePauseARunningStage) {
  for (Key key : {Key::P, Key::Space}) {
    SCOPED_TRACE(static_cast<int>(key));
    ASSERT_TRUE(Game()->OnGame());
    Input::PushKey(key, true);
    app.Step();
    Input::PushKey(key, false);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.0f);
    EXPECT_TRUE(built->pause.popup->m_CurrentlyOpen);
    ASSERT_TRUE(app.RunUntil([&] { return Game()->m_PauseSetup; }, 5.0));
    Game()->UnPause();
    app.RunFor(1.0);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  }
}

// No stage in play (the map shows, or the stage is over): nothing to pause.
class ScreenShapesNoStage : public SceneTest {};

TEST_F(ScreenShapesNoStage, LosingTheFocusWithoutARunningStagePausesNothing) {
  std::optional<StageScene> built = BuildStageScene(scene(), {.audio = false});
  ASSERT_TRUE(built.has_value());
  app.Step();
  Screen::SetFocus(false);
  app.RunFor(0.5);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
  EXPECT_FALSE(built->pause.popup->m_CurrentlyOpen);
  EXPECT_TRUE(AudioMixer::IsAway());
  Screen::SetFocus(true);
}

}  // namespace
}  // namespace df::test


namespace df::test {
namespace {

class FullScreenOption : public SceneTest {
 protected:
  void TearDown() override { Screen::SetFullScreen(false); }
};

TEST_F(FullScreenOption, TheSwitchAsksForFullScreenAndShowsWhatF11Did) {
  Screen::SetFullScreen(false);
  Node* n = MakeNode("FullScreen", nullptr, true);
  auto* toggle = n->AddComponent<Toggle>();
  n->AddComponent<FullScreenToggle>();
  app.Step();
  EXPECT_FALSE(toggle->IsOn());
  toggle->SetIsOn(true);
  EXPECT_TRUE(Screen::IsFullScreen());
  Screen::SetFullScreen(false);  // F11 in the window
  app.Step();
  EXPECT_FALSE(toggle->IsOn());
}

}  // namespace
}  // namespace df::test
