#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace df::test {
namespace {

using HeadlessInputTest = UiTest;

// World elements seen through a camera that looks at x = 100: the helpers find them on the screen
// and the gestures reach them as they would on a canvas.
TEST_F(HeadlessInputTest, TapAndDragWorldElementsThroughACamera) {
  Camera* cam = MakeCamera("Cam");
  cam->GetNode()->SetLocalPosition({100, 0, -10});
  Node* slot = MakeBox(nullptr, "Slot", {0, 0, 60, 60});
  Node* servant = MakeBox(nullptr, "Servant", {200, 200, 80, 80});
  Node* offscreen = MakeBox(nullptr, "Offscreen", {1000, 0, 10, 10});
  Bind(slot, PointerEventKind::Tap, "tap", 4);
  Bind(slot, PointerEventKind::BeginDrag, "begin", 4);
  Bind(servant, PointerEventKind::Enter, "enter", 1);
  Bind(servant, PointerEventKind::Drop, "drop", 1);

  Vector2 p;
  ASSERT_TRUE(app.ScreenPointOf(slot, p));
  EXPECT_FLOAT_EQ(p.x, 270.0f - 100.0f + 30.0f);
  EXPECT_FLOAT_EQ(p.y, 480.0f + 30.0f);
  EXPECT_FALSE(app.ScreenPointOf(offscreen, p));
  EXPECT_FALSE(app.TapNode(offscreen));

  const uint64_t before = Time::FrameCount();
  ASSERT_TRUE(app.TapNode(slot));
  EXPECT_EQ(Time::FrameCount() - before, 2u);
  ASSERT_TRUE(app.Drag(slot, servant, 4));
  EXPECT_EQ(Time::FrameCount() - before, 2u + 6u);
  EXPECT_EQ(TakeJournal(), (Lines{"tap4", "begin4", "enter1", "drop1"}));
  EXPECT_EQ(Input::TouchCount(), 1);  // the finger came up during the last frame
  app.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FLOAT_EQ(Input::PointerPosition().x, 270.0f - 100.0f + 240.0f);
}

TEST_F(HeadlessInputTest, PressBackIsDownForOneFrame) {
  app.PressBack();
  EXPECT_TRUE(Input::BackKeyDown());
  app.Step();
  EXPECT_FALSE(Input::BackKeyDown());
  EXPECT_FALSE(Input::GetKey(Key::Escape));
}

}  // namespace
}  // namespace df::test
