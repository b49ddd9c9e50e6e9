// The options' full-screen switch, tapped as a player would: it asks the window for full screen,
// shows the window's state (F11 moves it too) and fits its label in every language at every text
// size; and the map's header and the options button stay in the frame at every screen shape.

#include "FlowFixture.h"

#include <cmath>

#include "frontend/FrontUIManager.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "support/LabelChecks.h"

namespace df::test {
namespace {

class WindowOptions : public FlowTest {
 protected:
  void TearDown() override {
    Screen::SetFullScreen(false);
    Screen::SetSize(540, 960);
    FlowTest::TearDown();
  }
  Image* Mark() { return game.screens.fullScreenToggle->GetNode()->Find("Icon")->Get<Image>(); }
};

TEST_F(WindowOptions, TheFullScreenRowSwitchesTheWindowAndShowsWhatF11Did) {
  Screen::SetFullScreen(false);
  Build(true);
  app.RunFor(2.6);
  Press(game.screens.optionsBtn, 0.0);
  app.RunFor(0.6);
  Toggle* row = game.screens.fullScreenToggle;
  ASSERT_NE(row, nullptr);
  // The open popup's panel holds every one of its rows.
  Node* panel = game.screens.options->Find("Background");
  ASSERT_NE(panel, nullptr);
  Vector2 panelAt;
  ASSERT_TRUE(EventSystem::ScreenPointOf(panel, panelAt));
  const Vector2 panelHalf = panel->Size() * (Screen::CanvasScale() * 0.5f);
  std::vector<Node*> rows;
  for (Button* b : game.screens.options->GetAllInChildren<Button>(true)) rows.push_back(b->GetNode());
  rows.push_back(row->GetNode());
  ASSERT_GE(rows.size(), 10u);
  for (Node* n : rows) {
    Vector2 at;
    ASSERT_TRUE(EventSystem::ScreenPointOf(n, at));
    const Vector2 half = n->Size() * (Screen::CanvasScale() * 0.5f);
    EXPECT_LE(std::fabs(at.x - panelAt.x) + half.x, panelHalf.x) << n->Path();
    EXPECT_LE(std::fabs(at.y - panelAt.y) + half.y, panelHalf.y) << n->Path();
  }
  const Sprite* off = Mark()->m_Sprite;
  EXPECT_FALSE(row->IsOn());
  ASSERT_TRUE(app.TapNode(row->GetNode()));
  app.Step();
  EXPECT_TRUE(Screen::IsFullScreen());
  EXPECT_TRUE(row->IsOn());
  EXPECT_NE(Mark()->m_Sprite, off);
  // F11 in the window, behind the options' back: the row follows.
  Screen::SetFullScreen(false);
  app.Step();
  EXPECT_FALSE(row->IsOn());
  EXPECT_EQ(Mark()->m_Sprite, off);
}

TEST_F(WindowOptions, TheOptionsLabelsFitInEveryLanguageAtEveryTextSize) {
  Build(true);
  app.RunFor(2.6);
  FrontUIManager::ShowGroup(game.screens.options->Get<CanvasGroup>(), true);
  LabelWalkOptions options;
  options.mayBeEmpty = [](const Text&) { return true; };
  std::vector<LabelProblem> ours;
  for (const LabelProblem& p : CheckSceneLabelsAtEveryTextSize(app, *LanguageManager::Instance(), options)) {
    if (p.label == nullptr || p.label->GetNode()->IsChildOf(game.screens.options)) ours.push_back(p);
  }
  EXPECT_TRUE(ours.empty()) << Describe(ours);
}

TEST_F(WindowOptions, TheMapsHeaderAndTheOptionsButtonAreInTheFrameAtEveryShape) {
  Build(true);
  app.RunFor(2.6);
  ASSERT_TRUE(MapShown());
  struct Shape {
    int w, h;
  };
  for (const Shape s : {Shape{540, 960}, Shape{1080, 2340}, Shape{768, 1024}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Screen::SetSize(s.w, s.h);
    app.Step(2);
    for (Node* n : {game.screens.optionsBtn->GetNode(), game.map.root->Find("NavigationCanvas/UINavigation/WorldScroll/"
                                                                            "Worlds/Screen_0/Column_0/Levels_0/"
                                                                            "WorldSelect_0/Banner")}) {
      ASSERT_NE(n, nullptr);
      Vector2 centre;
      ASSERT_TRUE(EventSystem::ScreenPointOf(n, centre)) << n->Path();
      const Vector2 half = n->Size() * (Screen::CanvasScale() * 0.5f);
      EXPECT_GE(centre.x - half.x, 0.0f) << n->Path();
      EXPECT_LE(centre.x + half.x, static_cast<float>(s.w)) << n->Path();
      EXPECT_GE(centre.y - half.y, 0.0f) << n->Path();
      EXPECT_LE(centre.y + half.y, static_cast<float>(s.h)) << n->Path();
    }
    // The options button keeps clear of the header's banner.
    Vector2 button, banner;
    ASSERT_TRUE(EventSystem::ScreenPointOf(game.screens.optionsBtn->GetNode(), button));
    ASSERT_TRUE(EventSystem::ScreenPointOf(game.map.root->Find("NavigationCanvas/UINavigation/WorldScroll/Worlds/"
                                                               "Screen_0/Column_0/Levels_0/WorldSelect_0/Banner"),
                                           banner));
    EXPECT_GT(banner.y - button.y, 75.0f * Screen::CanvasScale());
  }
}

}  // namespace
}  // namespace df::test
