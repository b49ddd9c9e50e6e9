// The end of the campaign is celebrated: the victory of the last stage of the last world shows a
// closing line with the map's lit throne beside it; no other result does. With no stage after it,
// that victory shows no "Next" either, caption included.

#include "FlowFixture.h"
#include "core/StageControl.h"
#include "frontend/UIPopup_Results.h"
#include "platform/render/Text.h"
#include "platform/ui/Button.h"
#include "text/TextKeys.h"

namespace df::test {
namespace {

bool AnyCaptionShown(const Button& _button) {
  bool shown = false;
  _button.GetNode()->ForEachInChildren<Text>(true, [&](Text& _t) { shown = shown || _t.IsEnabled(); });
  return shown;
}

TEST_F(FlowTest, OnlyTheCampaignsLastVictoryShowsTheFinale) {
  Build(true);
  app.RunFor(2.6);  // the intro has faded
  Flow().LoadGame(3, 19, false);
  BriefAndStart();
  WinNow();
  UIPopup_Results& results = *game.results.content;
  ASSERT_NE(results.m_FinaleVic, nullptr);
  EXPECT_TRUE(results.m_FinaleVic->ActiveInHierarchy());
  const Text* line = results.m_FinaleVic->GetInChildren<Text>(true);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->m_Text, LanguageManager::Instance()->GetText(TextKey::ResultsFinale, 0));
  EXPECT_FALSE(game.results.next->m_Interactable);
  EXPECT_FALSE(AnyCaptionShown(*game.results.next));
  app.RunFor(1.0);  // the window has opened
  Look("results-finale");

  const struct {
    int world, stage;
    bool victory, finale;
  } cases[] = {
      {3, 19, true, true},    // the campaign's last stage
      {3, 19, false, false},  // ... lost
      {3, 18, true, false},   // the stage before it
      {0, 19, true, false},   // the last stage of another world
      {2, 19, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.world + 1) + "." + std::to_string(c.stage + 1) + (c.victory ? " won" : " lost"));
    results.m_WorldID = c.world;
    results.m_StageID = c.stage;
    results.m_Victory = c.victory;
    results.Initialize();
    EXPECT_EQ(results.m_FinaleVic->ActiveSelf(), c.finale);
    if (c.victory) {
      EXPECT_EQ(AnyCaptionShown(*game.results.next), c.stage < 19);
    }
  }
  // A table whose last world ends at its tenth stage: winning that one ends the campaign.
  StageControl::Instance()->m_StageWorlds[3].m_Stages.resize(10);
  results.m_WorldID = 3;
  results.m_StageID = 9;
  results.m_Victory = true;
  results.Initialize();
  EXPECT_TRUE(results.m_FinaleVic->ActiveSelf());
}

}  // namespace
}  // namespace df::test
