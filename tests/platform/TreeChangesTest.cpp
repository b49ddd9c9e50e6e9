// What a frame keeps from the last one must follow every change of the tree: the activity each
// node knows of itself, the update list, the layout groups gathered, the draw list's text room.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/base/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/scene/Component.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace df::test {
namespace {

using TreeChangesTest = UiTest;

bool ActiveByWalk(const Node* _n) {
  for (const Node* n = _n; n != nullptr; n = n->Parent()) {
    if (!n->ActiveSelf()) return false;
  }
  return true;
}

// Seeded random switches, moves and new nodes: after each, every node's activity in the
// hierarchy is the one a walk up its parents finds.
TEST_F(TreeChangesTest, ActivityInTheHierarchyFollowsEverySwitchAndMove) {
  RandomGenerator rng(11);
  std::vector<Node*> nodes{MakeNode("root")};
  for (int step = 0; step < 400; ++step) {
    Node* n = nodes[static_cast<size_t>(rng.Range(0, static_cast<int>(nodes.size())))];
    switch (rng.Range(0, 3)) {
      case 0:
        n->SetActive(!n->ActiveSelf());
        break;
      case 1: {
        Node* to = rng.Range(0, 5) == 0 ? nullptr : nodes[static_cast<size_t>(rng.Range(0, static_cast<int>(nodes.size())))];
        if (to != n && (to == nullptr || !to->IsChildOf(n))) n->SetParent(to);
        break;
      }
      default:
        if (nodes.size() < 30) nodes.push_back(MakeNode("n" + std::to_string(step), n));
        break;
    }
    for (const Node* each : nodes) ASSERT_EQ(each->ActiveInHierarchy(), ActiveByWalk(each)) << "step " << step;
  }
}

std::vector<std::string>* g_Updates = nullptr;

class Ticker : public Component {
 public:
  std::string tag;

 protected:
  void Update() override { g_Updates->push_back(tag); }
};
class Quiet : public Component {};
class LateTicker : public Ticker {};

// Components without an Update of their own drop out; those that have one are updated in
// creation order, skipped while switched off, and picked up again when back on.
TEST_F(TreeChangesTest, UpdatesReachTheComponentsThatHaveOneInCreationOrder) {
  std::vector<std::string> updates;
  g_Updates = &updates;
  Node* a = MakeNode("a");
  a->AddComponent<Ticker>()->tag = "a";
  Make<Quiet>("quiet");
  auto* b = Make<LateTicker>("b");
  b->tag = "b";
  app.Step(2);
  EXPECT_EQ(updates, (std::vector<std::string>{"a", "b", "a", "b"}));
  updates.clear();
  a->SetActive(false);
  b->SetEnabled(false);
  app.Step();
  EXPECT_TRUE(updates.empty());
  a->SetActive(true);
  b->SetEnabled(true);
  app.Step();
  EXPECT_EQ(updates, (std::vector<std::string>{"a", "b"}));
  g_Updates = nullptr;
}

// A row laid out in one frame takes in a child added, switched off or on in a later one.
TEST_F(TreeChangesTest, LayoutTakesInChildrenAddedOrSwitchedInLaterFrames) {
  Node* canvas = MakeCanvas("UI");
  Node* row = MakeBox(canvas, "Row", {0, 0, 400, 100}, false);
  row->AddComponent<HorizontalLayoutGroup>()->m_Spacing = 10;
  Node* first = MakeBox(row, "First", {300, 0, 70, 50});
  app.Step();
  EXPECT_NEAR(first->WorldRect().x, 0.0f, 0.01f);
  Node* second = MakeBox(row, "Second", {300, 0, 70, 50});
  app.Step();
  EXPECT_NEAR(second->WorldRect().x, 80.0f, 0.01f);
  first->SetActive(false);
  app.Step();
  EXPECT_NEAR(second->WorldRect().x, 0.0f, 0.01f);
  first->SetActive(true);
  app.Step();
  EXPECT_NEAR(second->WorldRect().x, 80.0f, 0.01f);
}

// The draw list reuses its labels' text buffers: each frame carries the texts shown then,
// longer or shorter than before, in the labels' order.
TEST_F(TreeChangesTest, DrawListCarriesEachFramesLabelTexts) {
  Node* canvas = MakeCanvas("UI");
  auto* upper = MakeBox(canvas, "Upper", {0, 500, 400, 100}, false)->AddComponent<Text>();
  auto* lower = MakeBox(canvas, "Lower", {0, 100, 400, 100}, false)->AddComponent<Text>();
  Renderer renderer;
  DrawList list;
  const std::vector<std::pair<std::string, std::string>> frames = {
      {"a label far longer than a short string's room", "short"},
      {"x", "another label well past the small-string room"},
      {"", "last"},
  };
  for (const auto& [top, bottom] : frames) {
    upper->m_Text = top;
    lower->m_Text = bottom;
    app.Step();
    renderer.Build(scene(), list);
    std::vector<std::string> shown;
    for (const DrawCommand& c : list.commands) {
      if (c.kind == DrawKind::Text) shown.push_back(list.texts[static_cast<size_t>(c.textIndex)].text);
    }
    std::vector<std::string> expected;
    if (!top.empty()) expected.push_back(top);
    expected.push_back(bottom);
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
}  // namespace df::test
