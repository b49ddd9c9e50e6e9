/*
 * Checks where row, column and grid layout groups put their children, by building small canvases
 * and comparing the resulting rectangles. The row and grid tests are tables: each case gets a
 * fresh canvas, its setup changes the group or the children, one step runs the layout, and
 * ExpectRects compares the outcome. The last test covers nested groups, disabled groups, inactive
 * nodes and a layout asked for directly. Y grows upwards, so children placed from the top have the
 * larger y.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"

namespace df::test {
namespace {

using LayoutGroupTest = UiTest;

// Rectangles on the canvas (canvas units, lower-left corner and size), compared loosely.
void ExpectRects(const std::vector<Node*>& _nodes, const std::vector<Rect>& _expected, const char* _what) {
  // Stops the helper before it indexes past the shorter list. It does not stop the test that
  // called it.
  ASSERT_EQ(_nodes.size(), _expected.size()) << _what;
  for (size_t i = 0; i < _nodes.size(); ++i) {
    const Rect r = _nodes[i]->WorldRect();
    const Rect e = _expected[i];
    EXPECT_NEAR(r.x, e.x, 0.01f) << _what << " child " << i;
    EXPECT_NEAR(r.y, e.y, 0.01f) << _what << " child " << i;
    EXPECT_NEAR(r.width, e.width, 0.01f) << _what << " child " << i;
    EXPECT_NEAR(r.height, e.height, 0.01f) << _what << " child " << i;
  }
}

// Reuses an element already on the node, so several settings for one child land on the same
// component.
LayoutElement* Element(Node* _n) {
  auto* e = _n->Get<LayoutElement>();
  return e != nullptr ? e : _n->AddComponent<LayoutElement>();
}

struct RowCase {
  const char* what;
  std::function<void(HorizontalLayoutGroup*, std::vector<Node*>&)> setup;
  std::vector<Rect> expected;
};

// A row 400 × 100 with three children of 70 × 50 (the second starts at x 100, the third at 200).
TEST_F(LayoutGroupTest, HorizontalRowPlacement) {
  const RowCase cases[] = {
      {"left padding and spacing",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>&) {
         // The second child starts at 47 + 70 + 47 = 164 and the third at 164 + 70 + 47 = 281.
         // Without an alignment the row hangs from the top: 100 - 50 = 50.
         _g->m_Padding.left = 47;
         _g->m_Spacing = 47;
       },
       {{47, 50, 70, 50}, {164, 50, 70, 50}, {281, 50, 70, 50}}},
      {"block centred",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>&) {
         // The block is 3 × 70 + 2 × 10 = 230 wide, which leaves (400 - 230) / 2 = 85 on the left.
         _g->m_Spacing = 10;
         _g->m_ChildAlignment = TextAnchor::MiddleCenter;
       },
       {{85, 25, 70, 50}, {165, 25, 70, 50}, {245, 25, 70, 50}}},
      {"lower right with right and bottom padding",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>&) {
         // The order is left, right, top, bottom. The 210 wide block ends at 400 - 20 = 380 and so
         // starts at 170.
         _g->m_Padding = {0, 20, 0, 5};
         _g->m_ChildAlignment = TextAnchor::LowerRight;
       },
       {{170, 5, 70, 50}, {240, 5, 70, 50}, {310, 5, 70, 50}}},
      {"expanded shares, sizes kept",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>&) {
         // Each share is (400 - 20) / 3 = 126.667 wide and shares start 136.667 apart. The width
         // is not controlled, so a child stays 70 wide at the left of its share.
         _g->m_Spacing = 10;
         _g->m_ChildForceExpandWidth = true;
       },
       {{0, 50, 70, 50}, {136.667f, 50, 70, 50}, {273.333f, 50, 70, 50}}},
      {"controlled widths from preferred sizes",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>& _c) {
         // The preferred widths 50, 100 and 150 add up to 300; with no expansion the last 100
         // units stay empty.
         _g->m_ChildControlWidth = true;
         for (int i = 0; i < 3; ++i) Element(_c[static_cast<size_t>(i)])->m_PreferredWidth = 50.0f * static_cast<float>(i + 1);
       },
       {{0, 50, 50, 50}, {50, 50, 100, 50}, {150, 50, 150, 50}}},
      {"flexible child takes the room left",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>& _c) {
         _g->m_ChildControlWidth = true;
         for (Node* n : _c) Element(n)->m_PreferredWidth = 50;
         // The preferred widths use 150 of 400, and the only flexible child gets the other 250 on
         // top of its own 50.
         Element(_c[1])->m_FlexibleWidth = 1;
       },
       {{0, 50, 50, 50}, {50, 50, 300, 50}, {350, 50, 50, 50}}},
      {"too short: between min and preferred",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>& _c) {
         // The minimums need 150 and the preferred widths 600. The 250 left above the minimums is
         // 250 / 450 of the way, so each child gets 50 + 150 × 0.5556 = 133.333.
         _g->m_ChildControlWidth = true;
         for (Node* n : _c) {
           Element(n)->m_MinWidth = 50;
           Element(n)->m_PreferredWidth = 200;
         }
       },
       {{0, 50, 133.333f, 50}, {133.333f, 50, 133.333f, 50}, {266.667f, 50, 133.333f, 50}}},
      {"controlled and expanded heights fill the padding",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>&) {
         // The height left is 100 - 10 - 10 = 80.
         _g->m_Padding = {0, 0, 10, 10};
         _g->m_ChildControlHeight = true;
         _g->m_ChildForceExpandHeight = true;
       },
       {{0, 10, 70, 80}, {70, 10, 70, 80}, {140, 10, 70, 80}}},
      {"ignored child left where it was",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>& _c) {
         _g->m_Spacing = 10;
         // The third child moves up to 70 + 10 = 80, as if the second were not in the row.
         Element(_c[1])->m_IgnoreLayout = true;
       },
       {{0, 50, 70, 50}, {100, 0, 70, 50}, {80, 50, 70, 50}}},
      {"inactive child takes no room",
       [](HorizontalLayoutGroup* _g, std::vector<Node*>& _c) {
         _g->m_Spacing = 10;
         // The hidden child keeps its old rectangle, with y still 0, and the other two are placed
         // as a row of two.
         _c[0]->SetActive(false);
       },
       {{0, 0, 70, 50}, {0, 50, 70, 50}, {80, 50, 70, 50}}},
  };
  for (const RowCase& c : cases) {
    Node* canvas = MakeCanvas("UI");
    Node* row = MakeBox(canvas, "Row", {0, 0, 400, 100}, false);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    std::vector<Node*> children;
    for (int i = 0; i < 3; ++i) children.push_back(MakeBox(row, "C", {100.0f * static_cast<float>(i), 0, 70, 50}));
    c.setup(group, children);
    app.Step();
    ExpectRects(children, c.expected, c.what);
    // Removed before the next case so that each one starts without the earlier canvas.
    canvas->Destroy();
    app.Step();
  }
}

TEST_F(LayoutGroupTest, VerticalColumnFromTheTop) {
  Node* canvas = MakeCanvas("UI");
  Node* column = MakeBox(canvas, "Column", {0, 0, 100, 400}, false);
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->m_Padding.top = 5;
  group->m_Spacing = 10;
  group->m_ChildAlignment = TextAnchor::UpperCenter;
  std::vector<Node*> children;
  for (int i = 0; i < 3; ++i) children.push_back(MakeBox(column, "C", {0, 0, 70, 50}));
  app.Step();
  // The first child's y is 400 - 5 - 50 = 345 and each next one is 50 + 10 lower. Centring gives x
  // = (100 - 70) / 2 = 15.
  ExpectRects(children, {{15, 345, 70, 50}, {15, 285, 70, 50}, {15, 225, 70, 50}}, "column");
  // Axis 1 is the vertical one; the sum is 175.
  EXPECT_FLOAT_EQ(group->CalcSizes(1).preferred, 5 + 3 * 50 + 2 * 10);
}

struct GridCase {
  const char* what;
  Rect area;
  std::function<void(GridLayoutGroup*)> setup;
  std::vector<Rect> expected;
};

TEST_F(LayoutGroupTest, GridPlacement) {
  const GridCase cases[] = {
      {"one row of requirement cells", {0, 0, 450, 50},
       [](GridLayoutGroup* _g) { _g->m_CellSize = {150, 50}; },
       {{0, 0, 150, 50}, {150, 0, 150, 50}, {300, 0, 150, 50}}},
      {"two columns", {0, 0, 300, 200},
       [](GridLayoutGroup* _g) {
         _g->m_CellSize = {100, 50};
         _g->m_Spacing = {10, 10};
         // No count is set, so the expected two columns rest on the group's own default. The
         // second row lies at 150 - 50 - 10 = 90.
         _g->m_Constraint = GridLayoutGroup::Constraint::FixedColumnCount;
       },
       {{0, 150, 100, 50}, {110, 150, 100, 50}, {0, 90, 100, 50}}},
      {"two columns from the lower right", {0, 0, 300, 200},
       [](GridLayoutGroup* _g) {
         _g->m_CellSize = {100, 50};
         _g->m_Spacing = {10, 10};
         _g->m_Constraint = GridLayoutGroup::Constraint::FixedColumnCount;
         // Only the filling order turns round: the first cell takes the right column of the lower
         // row. The block of 210 × 110 still sits at the upper left of the area, so its lower row
         // is at 200 - 110 = 90.
         _g->m_StartCorner = GridLayoutGroup::Corner::LowerRight;
       },
       {{110, 90, 100, 50}, {0, 90, 100, 50}, {110, 150, 100, 50}}},
      {"two rows filled column by column", {0, 0, 300, 200},
       [](GridLayoutGroup* _g) {
         _g->m_CellSize = {100, 50};
         _g->m_Spacing = {10, 10};
         _g->m_Constraint = GridLayoutGroup::Constraint::FixedRowCount;
         // The first two children fill the left column downwards and the third opens the next
         // column.
         _g->m_StartAxis = GridLayoutGroup::Axis::Vertical;
       },
       {{0, 150, 100, 50}, {0, 90, 100, 50}, {110, 150, 100, 50}}},
      {"as many columns as fit, centred", {0, 0, 500, 100},
       [](GridLayoutGroup* _g) {
         // Three cells of 150 fit into 500 and leave 50, half of it on each side.
         _g->m_CellSize = {150, 50};
         _g->m_ChildAlignment = TextAnchor::MiddleCenter;
       },
       {{25, 25, 150, 50}, {175, 25, 150, 50}, {325, 25, 150, 50}}},
  };
  for (const GridCase& c : cases) {
    Node* canvas = MakeCanvas("UI");
    Node* gridNode = MakeBox(canvas, "Grid", c.area, false);
    c.setup(gridNode->AddComponent<GridLayoutGroup>());
    std::vector<Node*> children;
    for (int i = 0; i < 3; ++i) children.push_back(MakeBox(gridNode, "C", {0, 0, 30, 30}));
    app.Step();
    ExpectRects(children, c.expected, c.what);
    canvas->Destroy();
    app.Step();
  }
}

TEST_F(LayoutGroupTest, ParentsLayOutBeforeChildrenAndOnlyEnabledGroupsOnActiveNodes) {
  Node* canvas = MakeCanvas("UI");
  Node* row = MakeBox(canvas, "Row", {0, 0, 400, 100}, false);
  auto* outer = row->AddComponent<HorizontalLayoutGroup>();
  outer->m_ChildControlWidth = true;
  outer->m_ChildForceExpandWidth = true;
  Node* inner = MakeBox(row, "Inner", {0, 0, 100, 100}, false);
  auto* grid = inner->AddComponent<GridLayoutGroup>();
  grid->m_CellSize = {100, 50};
  std::vector<Node*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(MakeBox(inner, "Cell", {0, 0, 10, 10}));

  app.Step();  // the row widens the inner box to 400 first, so its grid fits four columns at once
  ExpectRects(cells, {{0, 50, 100, 50}, {100, 50, 100, 50}, {200, 50, 100, 50}, {300, 50, 100, 50}}, "nested");

  grid->SetEnabled(false);
  // A position the grid would not choose, so any layout run while it is disabled or inactive would
  // show.
  cells[0]->SetAnchoredPosition({5, -5});
  app.Step();
  EXPECT_EQ(cells[0]->AnchoredPosition(), Vector2(5, -5));
  grid->SetEnabled(true);
  inner->SetActive(false);
  app.Step();
  EXPECT_EQ(cells[0]->AnchoredPosition(), Vector2(5, -5));
  inner->SetActive(true);
  grid->LayoutNow();  // at once, without waiting for the frame
  // The centre of the first 100 × 50 cell, measured from the upper-left corner of the box.
  EXPECT_EQ(cells[0]->AnchoredPosition(), Vector2(50, -25));
}

}  // namespace
}  // namespace df::test
