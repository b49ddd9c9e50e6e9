/*
 * Drives ScrollRect through pointer gestures on a headless scene and checks where the content, the
 * normalized position and the linked scrollbar end up. MakeView builds a view with its content and
 * bar and leaves pointers to the parts in the fixture, which DragBy and the tests then use. A view
 * is checked after an app.Step() has followed its building. Vertical positions are normalized: 1
 * is the top of the content and 0 its bottom, and the bar's value runs the same way.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

class ScrollRectTest : public UiTest {
 protected:
  /// A 200 × 200 view at (100, 100) scrolling a content of 200 × _height from its top, with a
  /// vertical bar.
  ScrollRect* MakeView(Node* _parent, float _height, ScrollRect::MovementType _movement) {
    Node* view = MakeBox(_parent, "View", {100, 100, 200, 200});
    content = MakeNode("Content", view, true);
    // Anchor and pivot both sit at the top-left corner, so the anchored position is (0, 0) at the
    // top of the content and y grows as the content is dragged up. The tests read scroll distances
    // straight from it.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({200, _height});
    auto* s = view->AddComponent<ScrollRect>();
    s->m_Content = content;
    s->m_Horizontal = false;
    s->m_MovementType = _movement;
    // Without inertia the content stays where the drag left it, which lets the tests compare exact
    // positions; the inertia test switches it back on.
    s->m_Inertia = false;
    Node* barNode = MakeBox(_parent, "Bar", {300, 100, 20, 200});
    handle = MakeNode("Handle", barNode, true);
    bar = barNode->AddComponent<Scrollbar>();
    bar->m_Direction = Scrollbar::Direction::BottomToTop;
    bar->m_HandleRect = handle;
    s->m_VerticalScrollbar = bar;
    return s;
  }
  // Moves in five equal steps, as a finger would, and lifts at the point of the last move, so the
  // release adds no distance. With _release false the pointer stays down and the caller has to
  // send the PointerUp.
  void DragBy(Vector2 _from, Vector2 _by, bool _release = true) {
    app.PointerDown(_from);
    for (int i = 1; i <= 5; ++i) app.PointerMove(_from + _by * (static_cast<float>(i) / 5.0f));
    if (_release) app.PointerUp(_from + _by);
  }

  // Parts of the view built last; another MakeView call overwrites them.
  Node* content = nullptr;
  Node* handle = nullptr;
  Scrollbar* bar = nullptr;
};

TEST_F(ScrollRectTest, DraggingTheContentMovesItAndItsBarWithinTheEnds) {
  using M = ScrollRect::MovementType;
  struct Case {
    const char* what;
    M movement;
    float dragUp;
    float held;     ///< normalized position while still held
    float settled;  ///< one second after the release
  };
  // 600 high in a 200 view: 400 hidden; dragging up by 100 is a quarter of the way down.
  const Case cases[] = {
      {"clamped", M::Clamped, 100, 0.75f, 0.75f},
      {"clamped at the bottom end", M::Clamped, 500, 0.0f, 0.0f},
      {"unrestricted beyond the top", M::Unrestricted, -100, 1.25f, 1.25f},
      // Pulled 100 beyond the top, the content follows by 200 × (1 − 1 / 1.275) and springs back.
      {"elastic beyond the top", M::Elastic, -100, 1.0f + 43.137f / 400.0f, 1.0f},
  };
  // The bar's size is the visible share of the content, 200 / 600 = 1/3. Each case is read twice:
  // while the pointer still holds the content, and a second after the release, when the elastic
  // view has had time to spring back.
  for (const Case& c : cases) {
    Node* canvas = MakeCanvas("UI");
    ScrollRect* view = MakeView(canvas, 600, c.movement);
    Recorder<Vector2> moved(view->onValueChanged);
    app.Step();
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f) << c.what;
    EXPECT_NEAR(bar->Size(), 1.0f / 3.0f, 1e-4f) << c.what;
    DragBy({200, 200}, {0, c.dragUp}, false);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), c.held, 1e-3f) << c.what;
    EXPECT_NEAR(bar->Value(), c.held, 1e-3f) << c.what;
    if (c.movement == M::Elastic) {
      EXPECT_LT(bar->Size(), 1.0f / 3.0f) << c.what;  // the handle shrinks while pulled out
    }
    app.PointerUp({200, 200 + c.dragUp});
    app.RunFor(1.0);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), c.settled, 1e-3f) << c.what;
    EXPECT_NEAR(bar->Value(), c.settled, 1e-3f) << c.what;
    ASSERT_GT(moved.Count(), 0) << c.what;
    EXPECT_NEAR(moved.Values().back().y, c.settled, 1e-3f) << c.what;
    // The next case builds its view in the same place, so this one is removed and a frame run
    // first.
    canvas->Destroy();
    app.Step();
  }
}

TEST_F(ScrollRectTest, SettingTheBarMovesTheContent) {
  ScrollRect* view = MakeView(MakeCanvas("UI"), 600, ScrollRect::MovementType::Elastic);
  app.Step();
  bar->SetValue(0.0f);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0.0f);
  // Read without a Step in between: setting the bar moves the content at once.
  EXPECT_NEAR(content->WorldRect().y, 100.0f, 1e-3f);  // the content's bottom at the view's bottom
  view->SetVerticalNormalizedPosition(0.5f);
  app.Step();
  EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnRealTimeAndAPressStopsIt) {
  // A content of 2000 leaves 1800 hidden, so the glide has room and does not run into the end.
  ScrollRect* view = MakeView(MakeCanvas("UI"), 2000, ScrollRect::MovementType::Elastic);
  view->m_Inertia = true;
  app.Step();
  Time::SetScale(0.0f);  // the views glide under a pause too
  DragBy({200, 150}, {0, 100});
  const float released = content->AnchoredPosition().y;
  app.Step(10);
  const float glided = content->AnchoredPosition().y;
  EXPECT_GT(glided, released + 10.0f);
  app.PointerDown({200, 200});
  EXPECT_EQ(view->Velocity(), Vector2{});
  const float held = content->AnchoredPosition().y;
  app.Step(5);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, held);
  // The scale is global and UiTest::TearDown puts back only the screen size, so it is restored
  // here.
  Time::SetScale(1.0f);
}

TEST_F(ScrollRectTest, AButtonInTheContentLetsGoWhenTheViewDrags) {
  MakeView(MakeCanvas("UI"), 600, ScrollRect::MovementType::Clamped);
  // The content is 600 high and shows its top 200 at rest, so a box from y 400 to 600 lies exactly
  // under the view.
  Node* btnNode = MakeBox(content, "Btn", {0, 400, 200, 200});  // covers the view
  auto* button = btnNode->AddComponent<Button>();
  Recorder<> clicks(button->onClick);
  app.Step();
  app.Tap({200, 200});
  EXPECT_EQ(clicks.Count(), 1);

  // The press turns into a drag of 50. The pointer is lifted while still over the button, yet no
  // second click may come, and the bar ends at 1 − 50 / 400 = 0.875.
  app.PointerDown({200, 150});
  EXPECT_TRUE(button->m_Pressed);
  app.PointerMove({200, 200});
  EXPECT_FALSE(button->m_Pressed);
  app.PointerUp({200, 200});
  EXPECT_EQ(clicks.Count(), 1);
  EXPECT_NEAR(bar->Value(), 1.0f - 50.0f / 400.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ADragGoesToTheViewThatScrollsItsWay) {
  // A horizontal map whose content holds a vertical column.
  Node* canvas = MakeCanvas("UI");
  Node* mapNode = MakeBox(canvas, "Map", {0, 0, 540, 960});
  Node* mapContent = MakeNode("MapContent", mapNode, true);
  mapContent->SetAnchors({0, 0}, {0, 0});
  mapContent->SetPivot({0, 0});
  mapContent->SetSizeDelta({1080, 960});
  auto* map = mapNode->AddComponent<ScrollRect>();
  map->m_Content = mapContent;
  // The map scrolls only sideways and the column inside it only vertically, so the direction of a
  // drag decides which of the two takes it.
  map->m_Vertical = false;
  map->m_MovementType = ScrollRect::MovementType::Clamped;
  map->m_Inertia = false;
  ScrollRect* column = MakeView(mapContent, 600, ScrollRect::MovementType::Clamped);
  app.Step();

  struct Case {
    const char* what;
    Vector2 by;
    bool columnLocked;
    float mapX, columnY;  ///< content positions after the drag
  };
  // The cases share one scene and add up: the map stays at −60 through the second case and reaches
  // −60 − 30 = −90 in the third. The column moves along with the map but still lies under the
  // press at x 200.
  const Case cases[] = {
      {"sideways: the map", {-60, 10}, false, -60, 0},
      {"upwards: the column", {10, 60}, false, -60, 60},
      {"upwards on a locked column: the map", {-30, 60}, true, -90, 60},
  };
  for (const Case& c : cases) {
    column->m_Vertical = !c.columnLocked;
    DragBy({200, 200}, c.by, false);
    // A locked column scrolls on neither axis, so the map takes even a mostly vertical drag and
    // uses only its sideways part.
    EXPECT_EQ(map->IsDragging(), c.columnLocked || std::fabs(c.by.x) > std::fabs(c.by.y)) << c.what;
    app.PointerUp({200, 200});
    EXPECT_NEAR(mapContent->AnchoredPosition().x, c.mapX, 1e-3f) << c.what;
    EXPECT_NEAR(content->AnchoredPosition().y, c.columnY, 1e-3f) << c.what;
  }
}

}  // namespace
}  // namespace df::test
