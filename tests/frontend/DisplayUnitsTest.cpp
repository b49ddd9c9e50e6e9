/*
 * Checks two small display parts on hand-built scene nodes: a progress unit with a text and a fill
 * image, and a step bar made of filler images. Each test wires child nodes into the component's
 * fields, drives it through its public calls and reads back text, fill, colour, sizes and enabled
 * flags. The step bar tests share a fixture that builds a new bar for each test, and a size is set
 * before any value.
 */
#include <gtest/gtest.h>

#include "frontend/StepBar.h"
#include "frontend/UIProgressNBarUnit.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "support/SceneTest.h"

namespace df::test {

class DisplayUnitsTest : public SceneTest {};

TEST_F(DisplayUnitsTest, ProgressBarUnitShowsTheValueOrTheLimitOnceReached) {
  Node* node = MakeNode("Progress", nullptr, true);
  auto* unit = node->AddComponent<UIProgressNBarUnit>();
  unit->m_CompleteColor = Color::Hex(0x7dff8a);
  unit->m_Text = MakeNode("Text", node, true)->AddComponent<Text>();
  unit->m_Bar = MakeNode("Bar", node, true)->AddComponent<Image>();
  struct Case {
    int current, limit;
    const char* text;
    float fill;
    bool complete;
  };
  // 9 of 4 is held at the limit in both text and fill. 0 of 0 counts as complete with a full bar,
  // so a zero limit cannot simply be divided by.
  for (const Case& c : {Case{1, 4, "1", 0.25f, false}, Case{4, 4, "4", 1.0f, true}, Case{9, 4, "4", 1.0f, true},
                        Case{0, 0, "0", 1.0f, true}}) {
    SCOPED_TRACE(c.text);
    unit->Setup(c.current, c.limit);
    EXPECT_EQ(unit->m_Text->m_Text, c.text);
    EXPECT_FLOAT_EQ(unit->m_Bar->m_FillAmount, c.fill);
    EXPECT_EQ(unit->m_Text->m_Color, c.complete ? unit->m_CompleteColor : Color::White());
  }
  unit->Setup(0, 10);
  // Changes the value alone; the limit of 10 stays from Setup, so the fill is 3/10 = 0.3.
  unit->SetupValue(3);
  EXPECT_EQ(unit->m_Text->m_Text, "3");
  EXPECT_FLOAT_EQ(unit->m_Bar->m_FillAmount, 0.3f);
}

class StepBarTest : public SceneTest {
 protected:
  void SetUp() override {
    Node* node = MakeNode("StepBar", nullptr, true);
    bar = node->AddComponent<StepBar>();
    Node* back = MakeNode("Back", node, true);
    // The non-zero width lets the size test see that resizing changes the height alone.
    back->SetSizeDelta({40.0f, 0.0f});
    bar->m_BackgroundRecT = back;
    bar->m_Background = back->AddComponent<Image>();
    bar->m_BackgroundBottom = MakeNode("Bottom", node, true)->AddComponent<Image>();
    Node* icon = MakeNode("Icon", node, true);
    bar->m_IconRect = icon;
    bar->m_Icon = icon->AddComponent<Image>();
    for (int i = 0; i < 4; ++i) bar->m_Fillers.push_back(MakeNode("Filler", node, true)->AddComponent<Image>());
    Node* button = MakeNode("Button", node, true);
    button->AddComponent<Image>();
    bar->m_Button = button->AddComponent<Button>();
    bar->m_LoopStepH = 30.0f;
  }
  int Lit() const {
    int n = 0;
    for (const Image* f : bar->m_Fillers) n += f->IsEnabled() ? 1 : 0;
    return n;
  }
  StepBar* bar = nullptr;
};

TEST_F(StepBarTest, SizeIsClampedToTheFillersAndMovesTheIcon) {
  // The result stays between 1 and the four fillers. Height and icon offset are 30 for each step
  // after the first, so size 4 gives 90.
  for (const auto& [asked, size] : std::vector<std::pair<int, int>>{{3, 3}, {0, 1}, {9, 4}}) {
    bar->ChangeSize(asked);
    EXPECT_EQ(bar->m_Size, size);
    EXPECT_FLOAT_EQ(bar->m_BackgroundRecT->SizeDelta().y, 30.0f * static_cast<float>(size - 1));
    EXPECT_FLOAT_EQ(bar->m_BackgroundRecT->SizeDelta().x, 40.0f);
    EXPECT_FLOAT_EQ(bar->m_IconRect->AnchoredPosition().y, 30.0f * static_cast<float>(size - 1));
  }
}

TEST_F(StepBarTest, ValuesLightTheFillersBelowThem) {
  bar->ChangeSize(2);
  // An explicit value may pass the size: 3 lights three fillers although the size is 2.
  bar->UpdateValue(3);
  EXPECT_EQ(Lit(), 3);
  bar->UpdateValue(5);  // more than the fillers: ignored
  EXPECT_EQ(bar->m_CurValue, 3);
  EXPECT_EQ(Lit(), 3);
  bar->UpdateValue();  // capped at the size
  EXPECT_EQ(bar->m_CurValue, 2);
  EXPECT_EQ(Lit(), 2);
}

TEST_F(StepBarTest, HidingPutsEverythingOutAndShowingBringsTheValueBack) {
  bar->ChangeSize(4);
  bar->UpdateValue(2);
  bar->SetVisible(false);
  EXPECT_EQ(Lit(), 0);
  EXPECT_FALSE(bar->m_Background->IsEnabled() || bar->m_BackgroundBottom->IsEnabled() || bar->m_Icon->IsEnabled());
  EXPECT_FALSE(bar->m_Button->m_Interactable);
  // Being hidden wins over this call; taps return with SetVisible(true).
  bar->SetInteractable(true);  // still hidden: no taps
  EXPECT_FALSE(bar->m_Button->m_Interactable);
  EXPECT_FALSE(bar->m_Button->Get<Image>()->m_RaycastTarget);
  bar->SetVisible(true);
  EXPECT_EQ(Lit(), 2);
  EXPECT_TRUE(bar->m_Button->m_Interactable);
  EXPECT_TRUE(bar->m_Button->Get<Image>()->m_RaycastTarget);
}

}  // namespace df::test
