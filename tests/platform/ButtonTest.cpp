#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    Node* back = MakeCanvas("Back", 0);
    behind = MakeBox(back, "Behind", {0, 0, 540, 960});
    Bind(behind, PointerEventKind::Tap, "behind");
    Node* front = MakeCanvas("Front", 1);
    group = MakeBox(front, "Group", {0, 0, 540, 960}, false);
    group->AddComponent<CanvasGroup>();
    node = MakeBox(group, "Btn", {100, 100, 200, 200});  // centre (200, 200)
    button = node->AddComponent<Button>();
  }

  Node* behind = nullptr;
  Node* group = nullptr;
  Node* node = nullptr;
  Button* button = nullptr;
};

struct InteractCase {
  const char* what;
  std::function<void(Button*, CanvasGroup*)> change;
  int clicks;
  Lines behind;
};

TEST_F(ButtonTest, InteractableFlagsOfTheButtonAndItsCanvasGroups) {
  const InteractCase cases[] = {
      {"interactable", [](Button*, CanvasGroup*) {}, 1, {}},
      // A button that is not interactable still takes the press: nothing behind it hears it.
      {"button not interactable", [](Button* _b, CanvasGroup*) { _b->m_Interactable = false; }, 0, {}},
      {"button component disabled", [](Button* _b, CanvasGroup*) { _b->SetEnabled(false); }, 0, {}},
      // A group that is not interactable, or lets the pointer through, hands the tap to what is behind.
      {"group not interactable", [](Button*, CanvasGroup* _g) { _g->m_Interactable = false; }, 0, {"behind0"}},
      {"group lets the pointer through", [](Button*, CanvasGroup* _g) { _g->m_BlocksRaycasts = false; }, 0, {"behind0"}},
  };
  for (const InteractCase& c : cases) {
    button->m_Interactable = true;
    button->SetEnabled(true);
    auto* g = group->Get<CanvasGroup>();
    g->m_Interactable = true;
    g->m_BlocksRaycasts = true;
    c.change(button, g);
    Recorder<> clicks(button->onClick);
    ASSERT_TRUE(app.TapNode(node));
    EXPECT_EQ(clicks.Count(), c.clicks) << c.what;
    EXPECT_EQ(TakeJournal(), c.behind) << c.what;
  }
}

TEST_F(ButtonTest, PressAndReleaseOnTheSameButton) {
  Recorder<> clicks(button->onClick);
  app.PointerDown({200, 200});
  EXPECT_TRUE(button->m_Pressed);
  app.PointerMove({290, 290});  // still on it; a button alone does not drag
  app.PointerUp({290, 290});
  EXPECT_FALSE(button->m_Pressed);
  EXPECT_EQ(clicks.Count(), 1);

  app.PointerDown({200, 200});
  app.PointerUp({400, 400});  // released off the button
  EXPECT_FALSE(button->m_Pressed);
  EXPECT_EQ(clicks.Count(), 1);

  app.PointerDown({200, 200});
  button->m_Interactable = false;  // switched off while held
  app.PointerUp({200, 200});
  EXPECT_EQ(clicks.Count(), 1);
  EXPECT_EQ(TakeJournal(), Lines{});
}

TEST_F(ButtonTest, AChildGraphicPressesTheNearestButtonAbove) {
  node->Get<Image>()->SetEnabled(false);
  Node* label = MakeBox(node, "Label", {50, 50, 100, 100});
  Recorder<> clicks(button->onClick);
  ASSERT_TRUE(app.TapNode(label));
  EXPECT_EQ(clicks.Count(), 1);
  app.Tap({110, 110});  // inside the button's rectangle, outside the label: nothing catches it there
  EXPECT_EQ(clicks.Count(), 1);
  EXPECT_EQ(TakeJournal(), Lines{"behind0"});
}

}  // namespace
}  // namespace df::test
