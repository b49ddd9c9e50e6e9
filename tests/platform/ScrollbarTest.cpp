/*
 * Checks that a Scrollbar turns pointer positions into values in all four directions, and that its
 * handle follows the value. MakeBar builds a fresh canvas with one bar, and the tests send presses
 * and moves through app.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/Scrollbar.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

class ScrollbarTest : public UiTest {
 protected:
  /// A bar 300 long and 20 thick from (100, 100), its handle a quarter of it.
  Scrollbar* MakeBar(Scrollbar::Direction _direction) {
    // The long side follows the direction: x for the horizontal bars, y for the vertical ones.
    const bool vertical = _direction == Scrollbar::Direction::BottomToTop || _direction == Scrollbar::Direction::TopToBottom;
    Node* canvas = MakeCanvas("UI");
    Node* bar = MakeBox(canvas, "Bar", vertical ? Rect{100, 100, 20, 300} : Rect{100, 100, 300, 20});
    Node* area = MakeNode("Area", bar, true);
    // The area stretches over the whole bar, so the handle travels the full 300 and at size 0.25
    // is 75 long.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    handle = MakeNode("Handle", area, true);
    handle->SetSizeDelta({0, 0});
    handle->AddComponent<Image>();
    auto* s = bar->AddComponent<Scrollbar>();
    s->m_Direction = _direction;
    s->m_HandleRect = handle;
    s->SetSize(0.25f);
    return s;
  }
  Node* handle = nullptr;
};

struct BarCase {
  const char* what;
  Scrollbar::Direction direction;
  float along0, along1;  ///< pointer down and last move, along the bar (screen x or y)
  float value;
};

// At value 0 the handle's centre is 37.5 from its starting end: at 137.5, or at 362.5 for the
// reversed directions. Dragging from 137.5 to 250 covers 112.5 of 225, giving 0.5; from 362.5 back
// to 212.5 covers 150, giving 2/3.
TEST_F(ScrollbarTest, DraggingTheHandleOrTheBarSetsTheValue) {
  using D = Scrollbar::Direction;
  // Free travel of the handle: 300 × (1 − 0.25) = 225.
  const BarCase cases[] = {
      {"handle dragged halfway", D::LeftToRight, 137.5f, 250.0f, 0.5f},
      {"bar pressed: the handle centres under the pointer", D::LeftToRight, 287.5f, 287.5f, 2.0f / 3.0f},
      {"dragged beyond the end", D::LeftToRight, 137.5f, 480.0f, 1.0f},
      {"right to left", D::RightToLeft, 362.5f, 212.5f, 2.0f / 3.0f},
      {"bottom to top", D::BottomToTop, 137.5f, 250.0f, 0.5f},
      {"top to bottom", D::TopToBottom, 362.5f, 212.5f, 2.0f / 3.0f},
  };
  for (const BarCase& c : cases) {
    Scrollbar* bar = MakeBar(c.direction);
    Recorder<float> heard(bar->onValueChanged);
    const bool vertical = bar->AxisIndex() == 1;
    // 110 is the middle of the bar's thickness, 100 to 120.
    const auto at = [vertical](float _along) { return vertical ? Vector2{110, _along} : Vector2{_along, 110}; };
    app.PointerDown(at(c.along0));
    app.PointerMove(at((c.along0 + c.along1) * 0.5f));
    app.PointerMove(at(c.along1));
    app.PointerUp(at(c.along1));
    EXPECT_NEAR(bar->Value(), c.value, 1e-4f) << c.what;
    ASSERT_FALSE(heard.Values().empty()) << c.what;
    EXPECT_FLOAT_EQ(heard.Values().back(), bar->Value()) << c.what;
    // The bar's parent is the canvas, so this removes everything MakeBar built before the next
    // case uses the same place.
    bar->GetNode()->Parent()->Destroy();
    app.Step();
  }
}

TEST_F(ScrollbarTest, HandleFollowsTheValueAndStepsAndInteractableApply) {
  Scrollbar* bar = MakeBar(Scrollbar::Direction::LeftToRight);
  bar->SetValue(0.5f);
  // The handle starts at 100 + 0.5 × 225 = 212.5.
  EXPECT_NEAR(handle->WorldRect().x, 212.5f, 1e-3f);
  EXPECT_NEAR(handle->WorldRect().width, 75.0f, 1e-3f);

  bar->m_NumberOfSteps = 3;
  app.Drag({200, 110}, {220, 110});  // pressed at 200 (off the handle), then 20 further: 0.4 → step 0.5
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  bar->m_NumberOfSteps = 0;

  // Set before the recorder is attached, so that this change is not counted. On an interactable
  // bar the drag below would move the value to 162.5 / 225, about 0.72.
  bar->SetValue(0.0f);
  bar->m_Interactable = false;
  Recorder<float> heard(bar->onValueChanged);
  app.Drag({137.5f, 110}, {300, 110});
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
  EXPECT_EQ(heard.Count(), 0);
}

}  // namespace
}  // namespace df::test
