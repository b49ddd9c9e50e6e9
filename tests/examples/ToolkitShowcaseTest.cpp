#include <gtest/gtest.h>

#include "content/art/ArtLibrary.h"
#include "examples/ToolkitShowcase.h"
#include "platform/render/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/Dimmer.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "presentation/Popup.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

class ToolkitShowcaseTest : public SceneTest {
 protected:
  ToolkitShowcase* Build(float _autoOpen) {
    Node* canvas = MakeNode("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    return AddToolkitShowcase(canvas, art, {.autoOpenAfter = _autoOpen});
  }
  ArtLibrary art;
};

TEST_F(ToolkitShowcaseTest, AnimatesPulsesAndOpensItsPopupByItself) {
  ToolkitShowcase* show = Build(1.0f);
  Node* image = show->m_Sigil->GetNode();
  app.RunFor(0.3);
  const Color early = image->Get<Image>()->m_Color;
  const float glowEarly = show->m_Pulse->GetNode()->LocalScale().x;
  EXPECT_FALSE(show->m_Popup->m_CurrentlyOpen);
  app.RunFor(1.7);  // the headless screenshot moment
  EXPECT_NE(image->Get<Image>()->m_Color, early);
  EXPECT_NE(image->LocalRotation().z, 0.0f);
  EXPECT_NE(show->m_Skull->GetNode()->AnchoredPosition().y, 0.0f);
  EXPECT_TRUE(show->m_Pulse->m_IsPulsing);
  EXPECT_NE(show->m_Pulse->GetNode()->LocalScale().x, glowEarly);
  EXPECT_TRUE(show->m_Popup->m_CurrentlyOpen);
  EXPECT_EQ(show->m_Popup->GetNode()->Find("Frame/Content0")->Get<CanvasGroup>()->m_Alpha, 1.0f);
  EXPECT_FLOAT_EQ(show->m_Popup->m_Dimmer->GetNode()->Get<Image>()->m_Color.a, 0.7f);
}

TEST_F(ToolkitShowcaseTest, TapsOpenThePopupAndTheDarkClosesIt) {
  ToolkitShowcase* show = Build(-1.0f);
  app.Step();
  ASSERT_TRUE(app.TapNode(show->m_OpenButton->GetNode()));
  EXPECT_TRUE(show->m_Popup->m_CurrentlyOpen);
  app.RunFor(0.5);
  app.Tap({20.0f, 940.0f});  // on the dimmer, away from the window
  EXPECT_FALSE(show->m_Popup->m_CurrentlyOpen);
  app.RunFor(0.5);
  ASSERT_TRUE(app.TapNode(show->m_OpenButton->GetNode()));
  app.RunFor(0.5);
  ASSERT_TRUE(app.TapNode(show->m_CloseButton->GetNode()));
  EXPECT_FALSE(show->m_Popup->m_CurrentlyOpen);
}

}  // namespace
}  // namespace df::test
