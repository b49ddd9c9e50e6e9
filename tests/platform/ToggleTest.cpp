/*
 * Checks Toggle alone and in a ToggleGroup: what a click or SetIsOn does to the toggle, its mark
 * and the other members. MakeToggles builds three toggles whose listeners write to the journal, so
 * the tests can check both the final states and the order of the notifications. A group takes its
 * first choice during a frame, hence the Step after building.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace df::test {
namespace {

class ToggleTest : public UiTest {
 protected:
  /// Three toggles side by side (centres at x 100, 200, 300; y 100), each with a check mark.
  void MakeToggles(ToggleGroup* _group) {
    Node* canvas = MakeCanvas("UI");
    for (int i = 0; i < 3; ++i) {
      Node* n = MakeBox(canvas, "T" + std::to_string(i), {50.0f + 100.0f * static_cast<float>(i), 50, 100, 100});
      auto* t = n->AddComponent<Toggle>();
      Node* mark = MakeBox(n, "Mark", {25, 25, 50, 50});
      // The mark covers the centre, where Click taps; left out of raycasts, it lets the tap land
      // on the toggle's own image.
      mark->Get<Image>()->m_RaycastTarget = false;
      t->m_Graphic = mark->Get<Image>();
      t->SetGroup(_group);
      t->onValueChanged.Add([this, i](bool _on) { journal.push_back("T" + std::to_string(i) + (_on ? ":on" : ":off")); }, t);
      toggles.push_back(t);
    }
  }
  void Click(int _i) { app.Tap({100.0f + 100.0f * static_cast<float>(_i), 100}); }
  std::vector<bool> States() const {
    std::vector<bool> out;
    for (const Toggle* t : toggles) out.push_back(t->IsOn());
    return out;
  }
  std::vector<Toggle*> toggles;
};

TEST_F(ToggleTest, AClickFlipsAnInteractableToggleAndItsMark) {
  MakeToggles(nullptr);
  Click(0);
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[0]->m_Graphic->IsEnabled());
  Click(0);
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[0]->m_Graphic->IsEnabled());
  EXPECT_EQ(TakeJournal(), (Lines{"T0:on", "T0:off"}));

  // Two ways to block a click: the toggle's own flag, and a CanvasGroup on its node.
  toggles[1]->m_Interactable = false;
  Click(1);
  toggles[2]->GetNode()->AddComponent<CanvasGroup>()->m_Interactable = false;
  Click(2);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(TakeJournal(), Lines{});
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
  auto* group = Make<ToggleGroup>("Group");
  MakeToggles(group);
  app.Step();  // the group's first frame turns the first toggle on
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  // Drops what the group's first frame wrote, so the next check sees only the click.
  TakeJournal();

  Click(2);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(TakeJournal(), (Lines{"T0:off", "T2:on"}));  // the others are told first
  Click(2);  // the one that is on stays on
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(TakeJournal(), Lines{});
  // Switching on from code obeys the group as a click does: toggle 2 goes off, and only toggle 1
  // is active.
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});

  // With switching off allowed, clicking the toggle that is on leaves the group with none.
  group->m_AllowSwitchOff = true;
  Click(1);
  EXPECT_FALSE(group->AnyTogglesOn());
  group->m_AllowSwitchOff = false;
  toggles[0]->SetIsOn(true);
  // Clears the group even though m_AllowSwitchOff is false again; that flag does not hold back
  // this call.
  group->SetAllTogglesOff(false);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
}

TEST_F(ToggleTest, OnlyActiveTogglesBelongToTheGroup) {
  auto* group = Make<ToggleGroup>("Group");
  MakeToggles(group);
  // Inactive before the group's first frame, toggle 0 is passed over and toggle 1, the first
  // active one, is turned on.
  toggles[0]->GetNode()->SetActive(false);
  app.Step();
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  toggles[0]->SetIsOn(true);  // not a member while inactive: the others stay
  EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
  toggles[0]->GetNode()->SetActive(true);  // back in the group, and on: the others go off
  EXPECT_EQ(group->Toggles().size(), 3u);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  // Toggle 0 is a full member again, so it goes off when another is switched on.
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace df::test
