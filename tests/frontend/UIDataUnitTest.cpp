/*
 * Checks that a data unit writes its number as plain text and that hiding it switches its parts
 * off and gives up its grid cell. The fixture puts the unit first and a neighbour second, so the
 * neighbour's x tells whether the unit still takes room. Positions are read only after a stepped
 * frame.
 */
#include "frontend/UIDataUnit.h"

#include <gtest/gtest.h>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/render/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/render/Text.h"
#include "support/SceneTest.h"

namespace df::test {

class UIDataUnitTest : public SceneTest {
 protected:
  /// A unit with icon, text and background, inside a row of two cells next to a neighbour.
  void SetUp() override {
    Node* grid = MakeNode("Grid", nullptr, true);
    grid->SetSizeDelta({200.0f, 50.0f});
    layout = grid->AddComponent<GridLayoutGroup>();
    layout->m_CellSize = {100.0f, 50.0f};
    Node* node = MakeNode("Unit", grid, true);
    node->AddComponent<LayoutElement>();
    unit = node->AddComponent<UIDataUnit>();
    unit->m_Icon = MakeNode("Icon", node, true)->AddComponent<Image>();
    unit->m_Background = node->AddComponent<Image>();
    unit->m_Text = MakeNode("Text", node, true)->AddComponent<Text>();
    // Added after the unit, so it gets the second cell: its centre is at 100 + 50 = 150 while the
    // unit shows.
    neighbour = MakeNode("Neighbour", grid, true);
  }

  GridLayoutGroup* layout = nullptr;
  UIDataUnit* unit = nullptr;
  Node* neighbour = nullptr;
};

TEST_F(UIDataUnitTest, SetDataShowsDigitsOnly) {
  // 12500 must come out without a thousands separator, and -5 must keep its sign.
  for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{{0, "0"}, {7, "7"}, {12500, "12500"}, {-5, "-5"}}) {
    unit->SetData(value);
    EXPECT_EQ(unit->m_Text->m_Text, text);
  }
}

TEST_F(UIDataUnitTest, HiddenUnitTakesNoRoomBeforeItsFirstFrame) {
  // Hidden before any frame has run: the layout element must already be found.
  unit->Show(false);
  EXPECT_FALSE(unit->IsVisible());
  EXPECT_FALSE(unit->m_Icon->IsEnabled());
  EXPECT_FALSE(unit->m_Text->IsEnabled());
  EXPECT_FALSE(unit->m_Background->IsEnabled());
  app.Step();
  EXPECT_FLOAT_EQ(neighbour->AnchoredPosition().x, 50.0f);  // the neighbour takes the first cell

  unit->Show(true);
  app.Step();
  EXPECT_TRUE(unit->IsVisible());
  EXPECT_TRUE(unit->m_Icon->IsEnabled() && unit->m_Text->IsEnabled() && unit->m_Background->IsEnabled());
  EXPECT_FLOAT_EQ(neighbour->AnchoredPosition().x, 150.0f);
}

TEST_F(UIDataUnitTest, AbsentPartsAreSkipped) {
  // With no icon, text, background or layout element set up, both calls must still run through,
  // and the unit must still report itself hidden.
  Node* bare = MakeNode("Bare", nullptr, true);
  auto* empty = bare->AddComponent<UIDataUnit>();
  empty->SetData(3);
  empty->Show(false);
  app.Step();
  EXPECT_FALSE(empty->IsVisible());
}

}  // namespace df::test
